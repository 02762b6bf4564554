/*
 * Forwards banner operations to the host as tagged bridge messages and mirrors the values in a
 * local frame. Getters answer from that frame, except the loaded state, which asks the host on
 * each call. Anchor, position and size changes all go through the top-left setter, the one place
 * that sends a position.
 */
#include <zo/ads/BannerAdHelper.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

#include <nlohmann/json.hpp>

namespace zo::ads {

BannerAdHelper::BannerAdHelper(core::IMessageBridge& bridge, const MessageHelper& tags,
                               const std::pair<float, float>& size)
    : bridge_(bridge), tags_(tags) {
  frame_.size = size;
}

bool BannerAdHelper::isLoaded() const { return core::toBool(bridge_.call(tags_.isLoaded(), "")); }

void BannerAdHelper::load() { bridge_.call(tags_.load(), ""); }

bool BannerAdHelper::isVisible() const { return frame_.visible; }

void BannerAdHelper::setVisible(bool visible) {
  bridge_.call(tags_.setVisible(), core::toString(visible));
  frame_.visible = visible;
}

std::pair<float, float> BannerAdHelper::getAnchor() const { return frame_.anchor; }

void BannerAdHelper::setAnchor(float x, float y) {
  // The new corner is computed from the old anchor, so the anchor is stored last: at size 320x50,
  // going from (0, 0) to (0.5, 0.5) moves a corner at (0, 0) to (-160, -25).
  const auto [left, top] = frame_.topLeftForAnchor(x, y);
  setPositionTopLeft(left, top);
  frame_.anchor = {x, y};
}

std::pair<float, float> BannerAdHelper::getPosition() const { return frame_.position(); }

void BannerAdHelper::setPosition(float x, float y) {
  const auto [left, top] = frame_.topLeftAt(x, y);
  setPositionTopLeft(left, top);
}

std::pair<float, float> BannerAdHelper::getPositionTopLeft() const { return frame_.topLeft; }

void BannerAdHelper::setPositionTopLeft(float x, float y) {
  // An x of 10.7 is sent as 10 but stored as 10.7, so truncation does not build up over later
  // moves.
  const nlohmann::json message{{"x", Pixels::truncate(x)}, {"y", Pixels::truncate(y)}};
  bridge_.call(tags_.setPosition(), message.dump());
  frame_.topLeft = {x, y};
}

std::pair<float, float> BannerAdHelper::getSize() const { return frame_.size; }

void BannerAdHelper::setSize(float width, float height) {
  // The old size must still be stored here: with anchor x 0.5, shrinking the width from 320 to 300
  // moves the left edge from 0 to 10.
  const auto [left, top] = frame_.topLeftForSize(width, height);
  setPositionTopLeft(left, top);
  const nlohmann::json message{{"height", Pixels::truncate(height)}, {"width", Pixels::truncate(width)}};
  bridge_.call(tags_.setSize(), message.dump());
  frame_.size = {width, height};
}

}  // namespace zo::ads
