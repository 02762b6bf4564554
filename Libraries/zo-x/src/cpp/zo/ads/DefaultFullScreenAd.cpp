/*
 * Runs one full-screen ad by host messages. The constructor registers the handlers; load and show
 * each send a tag with an empty payload, and the outcome comes back as a separate message whose
 * handler ends the waiting operation. A show ends either by a failure message or by a close
 * message, whose text the result parser turns into the result.
 */
#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

DefaultFullScreenAd::DefaultFullScreenAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                                         const std::shared_ptr<IAsyncHelper<AdResult>>& displayer,
                                         const Destroyer& destroyer, const ResultParser& resultParser,
                                         const std::string& network, const std::string& adId)
    : TaggedAd(prefix, bridge, logger, displayer, destroyer, network, adId, StrayLoad::LogError),
      resultParser_(resultParser) {
  logIdentity(__PRETTY_FUNCTION__);
  auto handlers = loadHandlers(
      [this] { onLoaded(); }, [this](std::int32_t code, const std::string& message) { onFailedToLoad(code, message); });
  const auto failedToShow = tags_.onFailedToShow();
  // The tag is captured by value because the handler runs long after this local is gone, and the
  // reader needs it along with the message.
  handlers.emplace_back(failedToShow, [this, failedToShow](const std::string& message) {
    // The code is read and then not used.
    onFailedToShow(AdEventReader::codeMessageOrMalformed(logger_, __PRETTY_FUNCTION__, failedToShow, message).message);
  });
  handlers.emplace_back(tags_.onClicked(), [this](const std::string&) { onClicked(); });
  // The parser is read from the member at each close, so the handler depends on this ad still
  // being there, as do the others that capture `this`.
  handlers.emplace_back(tags_.onClosed(), [this](const std::string& message) { onClosed(resultParser_(message)); });
  listen(bridge_, std::move(handlers));
}

void DefaultFullScreenAd::destroy() { end(__PRETTY_FUNCTION__); }

bool DefaultFullScreenAd::isLoaded() const { return core::toBool(bridge_.call(tags_.isLoaded(), "")); }

core::Task<bool> DefaultFullScreenAd::load() {
  return loadThrough(__PRETTY_FUNCTION__, [this] { bridge_.call(tags_.load(), ""); });
}

core::Task<AdResult> DefaultFullScreenAd::show() {
  // Logged before `doShow`, so the line tells whether a show was already pending when this one was
  // asked for.
  logger_.debug("%s: prefix = %s id = %s displaying = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  auto show = doShow([this] { bridge_.call(tags_.show(), ""); });
  co_return co_await show;
}

void DefaultFullScreenAd::onLoaded() { loadSucceeded(__PRETTY_FUNCTION__); }

void DefaultFullScreenAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  loadFailed(code, message, __PRETTY_FUNCTION__);
}

void DefaultFullScreenAd::onFailedToShow(const std::string& message) {
  logger_.debug("%s: prefix = %s id = %s displaying = %s message = %s", __PRETTY_FUNCTION__, prefix_.c_str(),
                adId_.c_str(), core::toString(isDisplaying()).c_str(), message.c_str());
  // The caller of `show` gets `Failed` as an ordinary result; the host's message text goes no
  // further than the log line above.
  showEnded(AdResult::Failed, __PRETTY_FUNCTION__);
}

void DefaultFullScreenAd::onClicked() {
  logIdentity(__PRETTY_FUNCTION__);
  clicked();
}

void DefaultFullScreenAd::onClosed(AdResult result) {
  logger_.debug("%s: prefix = %s id = %s displaying = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  showEnded(result, __PRETTY_FUNCTION__);
}

}  // namespace zo::ads
