#pragma once

#include <zo/ads/IBannerAd.hpp>

#include <optional>
#include <utility>

namespace zo::ads {

/// What a banner has been told, in the units and the frame of its layer: the visible flag, the
/// anchor, the position (of the anchor point) and, once one is set, the size.
struct BannerGeometry {
  bool visible = false;
  std::pair<float, float> anchor{0.0f, 0.0f};
  std::pair<float, float> position{0.0f, 0.0f};
  std::optional<std::pair<float, float>> size;

  /// Tells `banner` all of it, in this order: visible, anchor, position, and the size when one
  /// is set.
  void applyTo(IBannerAd& banner) const {
    banner.setVisible(visible);
    banner.setAnchor(anchor.first, anchor.second);
    banner.setPosition(position.first, position.second);
    if (size) {
      banner.setSize(size->first, size->second);
    }
  }
};

}  // namespace zo::ads
