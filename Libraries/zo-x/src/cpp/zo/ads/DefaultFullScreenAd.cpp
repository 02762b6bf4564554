#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

DefaultFullScreenAd::DefaultFullScreenAd(const std::string& prefix, core::IMessageBridge& bridge,
                                         core::ILogger& logger,
                                         const std::shared_ptr<IAsyncHelper<AdResult>>& displayer,
                                         const Destroyer& destroyer, const ResultParser& resultParser,
                                         const std::string& network, const std::string& adId)
    : HostDrivenAd(logger, displayer, network, true),
      prefix_(prefix),
      bridge_(bridge),
      destroyer_(destroyer),
      resultParser_(resultParser),
      adId_(adId),
      tags_(prefix, adId) {
  logger_.debug("%s: prefix = %s id = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  const auto failedToLoad = tags_.onFailedToLoad();
  const auto failedToShow = tags_.onFailedToShow();
  listen(bridge_, {
                      {tags_.onLoaded(), [this](const std::string&) { onLoaded(); }},
                      {failedToLoad,
                       [this, failedToLoad](const std::string& message) {
                         const auto read = AdEventReader::codeMessageOrMalformed(logger_, __PRETTY_FUNCTION__,
                                                                                 failedToLoad, message);
                         onFailedToLoad(read.code, read.message);
                       }},
                      {failedToShow,
                       [this, failedToShow](const std::string& message) {
                         // The code is read and then not used.
                         const auto read = AdEventReader::codeMessageOrMalformed(logger_, __PRETTY_FUNCTION__,
                                                                                 failedToShow, message);
                         onFailedToShow(read.message);
                       }},
                      {tags_.onClicked(), [this](const std::string&) { onClicked(); }},
                      {tags_.onClosed(), [this](const std::string& message) { onClosed(resultParser_(message)); }},
                  });
}

void DefaultFullScreenAd::destroy() {
  logger_.debug("%s: prefix = %s id = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  stopListening();
  if (destroyer_) {
    destroyer_();
  }
}

bool DefaultFullScreenAd::isLoaded() const {
  return core::toBool(bridge_.call(tags_.isLoaded(), ""));
}

core::Task<bool> DefaultFullScreenAd::load() {
  logger_.debug("%s: prefix = %s id = %s loading = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  co_return co_await doLoad([this] { bridge_.call(tags_.load(), ""); });
}

core::Task<AdResult> DefaultFullScreenAd::show() {
  logger_.debug("%s: prefix = %s id = %s displaying = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  co_return co_await doShow([this] { bridge_.call(tags_.show(), ""); });
}

void DefaultFullScreenAd::onLoaded() {
  logger_.debug("%s: prefix = %s id = %s loading = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  loaded(true, 0, "", __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void DefaultFullScreenAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: prefix = %s id = %s loading = %s message = %s", __PRETTY_FUNCTION__, prefix_.c_str(),
                adId_.c_str(), core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, code, message, __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void DefaultFullScreenAd::onFailedToShow(const std::string& message) {
  logger_.debug("%s: prefix = %s id = %s displaying = %s message = %s", __PRETTY_FUNCTION__, prefix_.c_str(),
                adId_.c_str(), core::toString(isDisplaying()).c_str(), message.c_str());
  showEnded(AdResult::Failed, __PRETTY_FUNCTION__);
}

void DefaultFullScreenAd::onClicked() {
  logger_.debug("%s: prefix = %s id = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
  clicked();
}

void DefaultFullScreenAd::onClosed(AdResult result) {
  logger_.debug("%s: prefix = %s id = %s displaying = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  showEnded(result, __PRETTY_FUNCTION__);
}

}  // namespace zo::ads
