#pragma once

#include <zo/ads/IAd.hpp>

#include <utility>

namespace zo::ads {

/// A banner that stays on screen. Units and origin belong to the layer: the banners the game
/// holds work in engine points with the origin at the bottom left and y up; the network banners
/// work in native pixels with the origin at the top left and y down.
class IBannerAd : public virtual IAd {
 public:
  ~IBannerAd() override = default;

  virtual bool isVisible() const = 0;
  virtual void setVisible(bool visible) = 0;
  /// The point of the banner that the position places, as fractions of the banner's own size.
  virtual std::pair<float, float> getAnchor() const = 0;
  virtual void setAnchor(float x, float y) = 0;
  /// Where the anchor point of the banner lies.
  virtual std::pair<float, float> getPosition() const = 0;
  virtual void setPosition(float x, float y) = 0;
  virtual std::pair<float, float> getSize() const = 0;
  virtual void setSize(float width, float height) = 0;
};

}  // namespace zo::ads
