#pragma once

#include <random>

namespace zo::core {

/// The process-wide random engine of the library.
class Random {
 public:
  /// One mt19937 for the whole process, made on first use and seeded once from
  /// std::random_device("/dev/urandom"). Engine thread only. Tests make runs reproducible with
  /// `getRandomEngine().seed(value)`.
  static std::mt19937& getRandomEngine();
};

}  // namespace zo::core
