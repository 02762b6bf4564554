/*
 * Carries the load and show steps of a bridge-driven ad: each writes its debug line, then hands
 * over to the inherited operations. Requests pass on the `ask` callback that sends the host
 * message and await the outcome, which the report methods deliver from the host's events. Lines
 * are written before the operation moves on, so the loading or displaying flag they show is the
 * one from before the event.
 */
#include <zo/ads/BridgeDrivenAd.hpp>
#include <zo/core/Strings.hpp>

namespace zo::ads {

BridgeDrivenAd::BridgeDrivenAd(core::ILogger& logger, const std::shared_ptr<IAsyncHelper<AdResult>>& displayer,
                               std::optional<std::string> adId, std::string network, Loads loads,
                               StrayLoad strayFailure)
    : HostDrivenAd(logger, displayer, std::move(network), loads == Loads::OnEvents),
      adId_(std::move(adId)),
      loads_(loads),
      strayFailure_(strayFailure) {}

const std::string& BridgeDrivenAd::adId() const {
  // A static string backs the reference returned for an ad without an id, so it does not dangle.
  static const std::string none;
  return adId_ ? *adId_ : none;
}

void BridgeDrivenAd::logEntry(const char* signature) const { write(Entry, signature); }

core::Task<bool> BridgeDrivenAd::loadOnEvents(const char* signature, std::function<void()> ask) {
  // The flag is read before `doLoad`, so it tells whether a load was already under way.
  write(Loading, signature, core::toString(isLoading()).c_str());
  auto load = doLoad(std::move(ask));
  co_return co_await load;
}

core::Task<AdResult> BridgeDrivenAd::showThrough(const char* signature, std::function<void()> ask) {
  write(Displaying, signature, core::toString(isDisplaying()).c_str());
  auto show = doShow(std::move(ask));
  co_return co_await show;
}

void BridgeDrivenAd::reportLoaded(const char* signature) {
  if (loads_ == Loads::AtOnce) {
    // No load waits for this event: the observers hear it, and nothing else happens.
    write(Entry, signature);
    loaded(true, std::nullopt, signature, StrayLoad::Ignore);
    return;
  }
  write(Loading, signature, core::toString(isLoading()).c_str());
  loaded(true, report(true), signature, StrayLoad::LogError);
}

void BridgeDrivenAd::reportLoadFailed(const char* signature, std::int32_t code, const std::string& message) {
  write(LoadingMessage, signature, core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, report(false, code, message), signature, strayFailure_);
}

void BridgeDrivenAd::reportShowFailed(const char* signature, const std::string& message) {
  write(DisplayingMessage, signature, core::toString(isDisplaying()).c_str(), message.c_str());
  // The host's message goes no further than the log line; the show itself ends with the bare
  // `Failed`.
  showEnded(AdResult::Failed, signature);
}

void BridgeDrivenAd::reportClosed(const char* signature, AdResult result) {
  write(Displaying, signature, core::toString(isDisplaying()).c_str());
  showEnded(result, signature);
}

void BridgeDrivenAd::reportRewardedClose(const char* signature, bool rewarded) {
  write(DisplayingRewarded, signature, core::toString(isDisplaying()).c_str(), core::toString(rewarded).c_str());
  showEnded(rewardedByFlag(rewarded), signature);
}

void BridgeDrivenAd::reportClicked(const char* signature) {
  write(Entry, signature);
  clicked();
}

std::optional<AdLoadResult> BridgeDrivenAd::report(bool ok, std::int32_t code, const std::string& message) const {
  // Without a network name there is no result to report, but the callers still pass the load's
  // outcome to `loaded`, so the load ends all the same.
  if (network_.empty()) {
    return std::nullopt;
  }
  return loadResult(ok, code, message);
}

}  // namespace zo::ads
