#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/core/ILogger.hpp>

namespace zo::ads {

DefaultBannerAd::DefaultBannerAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                                 const Destroyer& destroyer, const std::string& network, const std::string& adId,
                                 const std::pair<int, int>& size)
    : TaggedAd(prefix, bridge, logger, nullptr, destroyer, network, adId, StrayLoad::Ignore),
      geometry_(bridge, tags_, {static_cast<float>(size.first), static_cast<float>(size.second)}) {
  logIdentity(__PRETTY_FUNCTION__);
  auto handlers = loadHandlers([this] { onLoaded(); },
                               [this](std::int32_t code, const std::string& message) { onFailedToLoad(code, message); });
  handlers.emplace_back(tags_.onClicked(), [this](const std::string&) { onClicked(); });
  listen(bridge_, std::move(handlers));
}

void DefaultBannerAd::destroy() {
  end(__PRETTY_FUNCTION__);
}

bool DefaultBannerAd::isLoaded() const {
  return geometry_.isLoaded();
}

core::Task<bool> DefaultBannerAd::load() {
  return loadThrough(__PRETTY_FUNCTION__, [this] { geometry_.load(); });
}

bool DefaultBannerAd::isVisible() const {
  return geometry_.isVisible();
}

void DefaultBannerAd::setVisible(bool visible) {
  geometry_.setVisible(visible);
}

std::pair<float, float> DefaultBannerAd::getAnchor() const {
  return geometry_.getAnchor();
}

void DefaultBannerAd::setAnchor(float x, float y) {
  geometry_.setAnchor(x, y);
}

std::pair<float, float> DefaultBannerAd::getPosition() const {
  return geometry_.getPosition();
}

void DefaultBannerAd::setPosition(float x, float y) {
  geometry_.setPosition(x, y);
}

std::pair<float, float> DefaultBannerAd::getSize() const {
  return geometry_.getSize();
}

void DefaultBannerAd::setSize(float width, float height) {
  geometry_.setSize(width, height);
}

void DefaultBannerAd::onLoaded() {
  loadSucceeded(__PRETTY_FUNCTION__);
}

void DefaultBannerAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  loadFailed(code, message, __PRETTY_FUNCTION__);
}

void DefaultBannerAd::onClicked() {
  logger_.debug("%s: prefix = %s adId = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  clicked();
}

}  // namespace zo::ads
