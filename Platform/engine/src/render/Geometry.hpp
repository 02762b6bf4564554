#pragma once

#include <cstddef>
#include <cstdint>

#include <engine/AffineTransform.hpp>
#include <engine/Color3B.hpp>
#include <engine/Color4B.hpp>
#include <engine/Color4F.hpp>
#include <engine/Vertex.hpp>

namespace engine::render {

/// A colour with its opacity, premultiplied (what the engine's (one, one minus source alpha) blend
/// expects).
inline Color4B premultiplied(const Color3B& c, std::uint8_t opacity) {
  auto mul = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>((v * opacity + 127) / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), opacity};
}

inline Color4B premultiplied(const Color4F& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); };
  const float a = c.a < 0 ? 0 : c.a > 1 ? 1 : c.a;
  return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

/// Scales a premultiplied colour by an opacity (0..255).
inline Color4B faded(const Color4B& c, std::uint8_t opacity) {
  auto mul = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>((v * opacity + 127) / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), mul(c.a)};
}

/// Node space to world points.
inline void toWorld(const AffineTransform& t, Vertex* vertices, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const float x = vertices[i].x, y = vertices[i].y;
    vertices[i].x = t.a * x + t.c * y + t.tx;
    vertices[i].y = t.b * x + t.d * y + t.ty;
  }
}

/// The point at (s, t) of a quad (bottom left, bottom right, top left, top right), position and
/// texture coordinate interpolated; the colour is the bottom left one.
inline Vertex lerpQuad(const Vertex q[4], float s, float t) {
  auto mix = [&](float bl, float br, float tl, float tr) {
    return (bl * (1 - s) + br * s) * (1 - t) + (tl * (1 - s) + tr * s) * t;
  };
  Vertex v;
  v.x = mix(q[0].x, q[1].x, q[2].x, q[3].x);
  v.y = mix(q[0].y, q[1].y, q[2].y, q[3].y);
  v.u = mix(q[0].u, q[1].u, q[2].u, q[3].u);
  v.v = mix(q[0].v, q[1].v, q[2].v, q[3].v);
  v.color = q[0].color;
  return v;
}

}  // namespace engine::render
