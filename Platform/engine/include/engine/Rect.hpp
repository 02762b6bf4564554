#pragma once

#include <engine/Size.hpp>
#include <engine/Vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: origin (bottom-left corner) and size.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }

  /// Borders included.
  constexpr bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  constexpr bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
  }
  constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
  constexpr bool operator==(const Rect& r) const { return equals(r); }

  static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
