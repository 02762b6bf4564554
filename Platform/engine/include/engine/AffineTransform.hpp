#pragma once

#include <engine/Rect.hpp>
#include <engine/Vec2.hpp>

namespace engine {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// this after `first`: (this * first)(p) = this(first(p)).
  AffineTransform concat(const AffineTransform& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  AffineTransform inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  /// The axis-aligned box around the transformed rectangle.
  Rect applyToRect(const Rect& r) const;

  static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
