/*
 * Keeps a banner's geometry and visible flag in memory, holding the position as the frame's top
 * left corner and working that out again when the anchor, position or size is set.
 */
#include <zo/ads/NullBannerAd.hpp>

namespace zo::ads {

bool NullBannerAd::isVisible() const {
  return visible_;
}

void NullBannerAd::setVisible(bool visible) {
  visible_ = visible;
}

std::pair<float, float> NullBannerAd::getAnchor() const {
  return frame_.anchor;
}

void NullBannerAd::setAnchor(float x, float y) {
  // Computed while the frame still holds the old anchor, which the next line overwrites.
  frame_.topLeft = frame_.topLeftForAnchor(x, y);
  frame_.anchor = {x, y};
}

std::pair<float, float> NullBannerAd::getPosition() const {
  return frame_.position();
}

void NullBannerAd::setPosition(float x, float y) {
  frame_.topLeft = frame_.topLeftAt(x, y);
}

std::pair<float, float> NullBannerAd::getSize() const {
  return {static_cast<float>(frame_.size.first), static_cast<float>(frame_.size.second)};
}

void NullBannerAd::setSize(float width, float height) {
  // The corner is worked out from the unrounded size, before the rounded one is stored.
  frame_.topLeft = frame_.topLeftForSize(width, height);
  frame_.size = {BannerFrame<std::int32_t>::round(width), BannerFrame<std::int32_t>::round(height)};
}

}  // namespace zo::ads
