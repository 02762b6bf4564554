#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The engine's shared random engine (MT19937). `randomInt` maps the engine's 32-bit output onto a
/// range by our own rejection rule rather than a standard distribution, so a seed gives the same
/// numbers with any standard library. Engine thread only.
class Random {
 public:
  static std::mt19937& getEngine();
  static void seed(std::uint32_t value);
  /// A uniform integer in [lo, hi], both included; lo when hi < lo.
  static int randomInt(int lo, int hi);
  /// A uniform float in [0, 1).
  static float random01();
};

}  // namespace engine
