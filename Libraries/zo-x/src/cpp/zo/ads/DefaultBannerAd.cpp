#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

DefaultBannerAd::DefaultBannerAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                                 const Destroyer& destroyer, const std::string& network, const std::string& adId,
                                 const std::pair<int, int>& size)
    : HostDrivenAd(logger, nullptr, network, true),
      prefix_(prefix),
      bridge_(bridge),
      destroyer_(destroyer),
      adId_(adId),
      tags_(prefix, adId),
      geometry_(bridge, tags_, {static_cast<float>(size.first), static_cast<float>(size.second)}) {
  logger_.debug("%s: prefix = %s id = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  const auto failedToLoad = tags_.onFailedToLoad();
  listen(bridge_, {
                      {tags_.onLoaded(), [this](const std::string&) { onLoaded(); }},
                      {failedToLoad,
                       [this, failedToLoad](const std::string& message) {
                         const auto read = AdEventReader::codeMessageOrMalformed(logger_, __PRETTY_FUNCTION__,
                                                                                 failedToLoad, message);
                         onFailedToLoad(read.code, read.message);
                       }},
                      {tags_.onClicked(), [this](const std::string&) { onClicked(); }},
                  });
}

void DefaultBannerAd::destroy() {
  logger_.debug("%s: prefix = %s id = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  stopListening();
  if (destroyer_) {
    destroyer_();
  }
}

bool DefaultBannerAd::isLoaded() const {
  return geometry_.isLoaded();
}

core::Task<bool> DefaultBannerAd::load() {
  logger_.debug("%s: prefix = %s id = %s loading = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  co_return co_await doLoad([this] { geometry_.load(); });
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
  logger_.debug("%s: prefix = %s id = %s loading = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  loaded(true, 0, "", __PRETTY_FUNCTION__, StrayLoad::Ignore);
}

void DefaultBannerAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: prefix = %s id = %s loading = %s message = %s", __PRETTY_FUNCTION__, prefix_.c_str(),
                adId_.c_str(), core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, code, message, __PRETTY_FUNCTION__, StrayLoad::Ignore);
}

void DefaultBannerAd::onClicked() {
  logger_.debug("%s: prefix = %s adId = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  clicked();
}

}  // namespace zo::ads
