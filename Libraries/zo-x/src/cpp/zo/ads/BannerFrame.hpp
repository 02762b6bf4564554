#pragma once

#include <zo/ads/Pixels.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace zo::ads {

/// A banner's geometry in the native frame (pixels, origin top left, y down): the visible flag,
/// the anchor as fractions of the banner's size, the top-left corner and the size. The position
/// is the anchor point; it is computed, never stored. Moving the anchor or changing the size keeps
/// the anchor point where it was. The eight banner operations change the value alone (the null
/// banner passes its banner calls to them); a network banner's BannerAdHelper tells the host too.
///
/// `Unit` is `float` for the network banners, which keep exact values and send whole pixels, and
/// `std::int32_t` for the null banner, which keeps whole pixels and truncates at every step.
template <typename Unit>
struct BannerFrame {
  static_assert(std::is_same_v<Unit, float> || std::is_same_v<Unit, std::int32_t>);

  bool visible = false;
  std::pair<float, float> anchor{0.0f, 0.0f};
  std::pair<Unit, Unit> topLeft{0, 0};
  std::pair<Unit, Unit> size{0, 0};

  bool isVisible() const { return visible; }
  void setVisible(bool value) { visible = value; }
  std::pair<float, float> getAnchor() const { return anchor; }
  void setAnchor(float x, float y) {
    topLeft = topLeftForAnchor(x, y);
    anchor = {x, y};
  }
  std::pair<float, float> getPosition() const { return position(); }
  void setPosition(float x, float y) { topLeft = topLeftAt(x, y); }
  std::pair<float, float> getSize() const { return {static_cast<float>(size.first), static_cast<float>(size.second)}; }
  void setSize(float width, float height) {
    topLeft = topLeftForSize(width, height);
    size = {round(width), round(height)};
  }

  static Unit round(float value) {
    if constexpr (std::is_same_v<Unit, float>) {
      return value;
    } else {
      return Pixels::truncate(value);
    }
  }

  static Unit subtract(Unit a, Unit b) {
    if constexpr (std::is_same_v<Unit, float>) {
      return a - b;
    } else {
      return Pixels::subtract(a, b);
    }
  }

  std::pair<float, float> position() const {
    return {static_cast<float>(topLeft.first) + anchor.first * static_cast<float>(size.first),
            static_cast<float>(topLeft.second) + anchor.second * static_cast<float>(size.second)};
  }

  /// The top left that puts the anchor point at (x, y).
  std::pair<Unit, Unit> topLeftAt(float x, float y) const {
    return {round(x - static_cast<float>(round(anchor.first * static_cast<float>(size.first)))),
            round(y - static_cast<float>(round(anchor.second * static_cast<float>(size.second))))};
  }

  /// The top left that keeps the anchor point in place when the anchor becomes (x, y).
  std::pair<Unit, Unit> topLeftForAnchor(float x, float y) const {
    return {subtract(topLeft.first, round((x - anchor.first) * static_cast<float>(size.first))),
            subtract(topLeft.second, round((y - anchor.second) * static_cast<float>(size.second)))};
  }

  /// The top left that keeps the anchor point in place when the size becomes (width, height).
  std::pair<Unit, Unit> topLeftForSize(float width, float height) const {
    return {subtract(topLeft.first, round(anchor.first * (width - static_cast<float>(size.first)))),
            subtract(topLeft.second, round(anchor.second * (height - static_cast<float>(size.second))))};
  }
};

}  // namespace zo::ads
