/*
 * A float colour value that starts as opaque white, compares channels exactly and converts from
 * Color4B only when asked explicitly.
 */
#pragma once

#include <engine/Color4B.hpp>

namespace engine {

/// An RGBA colour, channels 0..1.
struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Dividing by 255.0f maps 0 to 0 and 255 to exactly 1.
  constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace engine
