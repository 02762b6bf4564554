#pragma once

#include <zo/ads/BannerFrame.hpp>
#include <zo/ads/MessageHelper.hpp>

#include <utility>

namespace zo::core {
class IMessageBridge;
}

namespace zo::ads {

/// A network banner's geometry in native pixels (origin top left, y down), told to the host's
/// banner view through the ad's own tags. The values are kept as floats; only the messages carry
/// whole pixels, truncated toward zero. Every setter sends, even when nothing changes.
class BannerAdHelper {
 public:
  BannerAdHelper(core::IMessageBridge& bridge, const MessageHelper& tags, const std::pair<float, float>& size);

  bool isLoaded() const;
  void load();

  bool isVisible() const;
  void setVisible(bool visible);
  std::pair<float, float> getAnchor() const;
  /// Keeps the anchor point in place; only the moved top left is sent.
  void setAnchor(float x, float y);
  /// The anchor point.
  std::pair<float, float> getPosition() const;
  void setPosition(float x, float y);
  std::pair<float, float> getPositionTopLeft() const;
  void setPositionTopLeft(float x, float y);
  std::pair<float, float> getSize() const;
  /// Keeps the anchor point in place: sends the moved top left, then the size.
  void setSize(float width, float height);

  // The stored values alone; nothing is sent.
  std::pair<float, float> getAnchorInternal() const { return frame_.anchor; }
  void setAnchorInternal(float x, float y) { frame_.anchor = {x, y}; }
  /// The top left.
  std::pair<float, float> getPositionInternal() const { return frame_.topLeft; }
  void setPositionInternal(float x, float y) { frame_.topLeft = {x, y}; }
  std::pair<float, float> getSizeInternal() const { return frame_.size; }
  void setSizeInternal(float width, float height) { frame_.size = {width, height}; }
  bool isVisibleInternal() const { return frame_.visible; }
  void setVisibleInternal(bool visible) { frame_.visible = visible; }

 private:
  core::IMessageBridge& bridge_;
  MessageHelper tags_;
  BannerFrame<float> frame_;
};

}  // namespace zo::ads
