/*
 * Gives ads with per-ad tags their common load and teardown steps. A derived ad registers the
 * handlers built here, starts a load with its own send function, and passes the host's answer to
 * the success or failure method, which turns it into a load result for the base class. The
 * stray-load setting chosen at construction goes along with both outcomes.
 */
#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/TaggedAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

// The bridge is kept by reference and has to outlive the ad; the destroyer may be empty.
TaggedAd::TaggedAd(const std::string& prefix, core::IMessageBridge& bridge, core::ILogger& logger,
                   std::shared_ptr<IAsyncHelper<AdResult>> displayer, const Destroyer& destroyer,
                   const std::string& network, const std::string& adId, StrayLoad strayLoad)
    : HostDrivenAd(logger, std::move(displayer), network, true),
      prefix_(prefix),
      bridge_(bridge),
      destroyer_(destroyer),
      adId_(adId),
      tags_(prefix, adId),
      strayLoad_(strayLoad) {}

std::vector<core::HandlerSet::Handler> TaggedAd::loadHandlers(
    std::function<void()> onLoaded, std::function<void(std::int32_t, const std::string&)> onFailedToLoad) {
  // Kept in a local because the text is needed twice: as the handler's tag and, copied into the
  // lambda, for reading the message.
  const auto failedToLoad = tags_.onFailedToLoad();
  return {
      {tags_.onLoaded(), [onLoaded = std::move(onLoaded)](const std::string&) { onLoaded(); }},
      {failedToLoad,
       [this, failedToLoad, onFailedToLoad = std::move(onFailedToLoad)](const std::string& message) {
         // Whatever the payload holds, the callback below runs, so a failure event is always
         // passed on. The lambda uses the ad's logger through `this`, so it must not be called
         // once the ad is gone.
         const auto read = AdEventReader::codeMessageOrMalformed(logger_, __PRETTY_FUNCTION__, failedToLoad, message);
         onFailedToLoad(read.code, read.message);
       }},
  };
}

void TaggedAd::logIdentity(const char* signature) const {
  logger_.debug("%s: prefix = %s id = %s", signature, prefix_.c_str(), adId_.c_str());
}

void TaggedAd::end(const char* signature) {
  logIdentity(signature);
  // Listening stops before the destroyer runs, so events raised by the teardown no longer reach
  // this ad's handlers.
  stopListening();
  if (destroyer_) {
    destroyer_();
  }
}

core::Task<bool> TaggedAd::loadThrough(const char* signature, std::function<void()> send) {
  logger_.debug("%s: prefix = %s id = %s loading = %s", signature, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  // As this is a coroutine, the entry line above is logged when the task runs, not when it is
  // created. The signature is kept as a bare pointer and has to stay valid until then.
  co_return co_await doLoad(std::move(send));
}

void TaggedAd::loadSucceeded(const char* signature) {
  logger_.debug("%s: prefix = %s id = %s loading = %s", signature, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str());
  // Called after the log line, so that line shows the loading state as it was before this outcome
  // was handled.
  loaded(true, loadResult(true), signature, strayLoad_);
}

void TaggedAd::loadFailed(std::int32_t code, const std::string& message, const char* signature) {
  logger_.debug("%s: prefix = %s id = %s loading = %s message = %s", signature, prefix_.c_str(), adId_.c_str(),
                core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, loadResult(false, code, message), signature, strayLoad_);
}

}  // namespace zo::ads
