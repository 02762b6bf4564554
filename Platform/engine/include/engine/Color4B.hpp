/*
 * Stores a colour as four bytes, opaque white by default, and converts to and from Color3B, with
 * alpha supplied or dropped.
 */
#pragma once

#include <cstdint>

#include <engine/Color3B.hpp>

namespace engine {

/// An RGBA colour, 8 bits per channel.
struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
  constexpr bool operator==(const Color4B&) const = default;
  constexpr Color3B rgb() const { return {r, g, b}; }

  static const Color4B WHITE;
  static const Color4B BLACK;
};

// Defined out here because the type is still incomplete inside its own body; inline lets many
// sources include the header.
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

}  // namespace engine
