#include <zo/ads/MessageHelper.hpp>

namespace zo::ads {

MessageHelper::MessageHelper(const std::string& prefix, const std::string& adId) : prefix_(prefix), adId_(adId) {}

std::string MessageHelper::make(std::size_t suffix) const {
  std::string tag;
  tag.reserve(prefix_.size() + Suffixes[suffix].size() + adId_.size());
  tag.append(prefix_).append(Suffixes[suffix]).append(adId_);
  return tag;
}

// clang-format off
std::string MessageHelper::isLoaded() const { return make(0); }
std::string MessageHelper::load() const { return make(1); }
std::string MessageHelper::onLoaded() const { return make(2); }
std::string MessageHelper::onFailedToLoad() const { return make(3); }
std::string MessageHelper::show() const { return make(4); }
std::string MessageHelper::onFailedToShow() const { return make(5); }
std::string MessageHelper::onClicked() const { return make(6); }
std::string MessageHelper::onClosed() const { return make(7); }
std::string MessageHelper::getPosition() const { return make(8); }
std::string MessageHelper::setPosition() const { return make(9); }
std::string MessageHelper::getSize() const { return make(10); }
std::string MessageHelper::setSize() const { return make(11); }
std::string MessageHelper::isVisible() const { return make(12); }
std::string MessageHelper::setVisible() const { return make(13); }
std::string MessageHelper::createInternalAd() const { return make(14); }
std::string MessageHelper::destroyInternalAd() const { return make(15); }
// clang-format on

}  // namespace zo::ads
