/*
 * Serves the bridge's rewarded ad by turning calls into bridge requests and host events into the
 * base class's reports. Availability is asked of the bridge each time and not stored here, so
 * `load()` starts nothing and simply returns the current answer.
 */
#include <zo/iron_source/Bridge.hpp>
#include <zo/iron_source/RewardedAd.hpp>

namespace zo::iron_source {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* bridge, const std::string& adId)
    : BridgeDrivenAd(logger, displayer, adId, std::string(), Loads::AtOnce), bridge_(bridge) {
  logEntry(__PRETTY_FUNCTION__);
}

void RewardedAd::destroy() {
  logEntry(__PRETTY_FUNCTION__);
  bridge_->destroyRewardedAd(adId());
}

bool RewardedAd::isLoaded() const { return bridge_->hasRewardedAd(); }

core::Task<bool> RewardedAd::load() { co_return isLoaded(); }

core::Task<ads::AdResult> RewardedAd::show() {
  // The lambda copies the bridge pointer and the id instead of capturing `this`, so running it
  // reads nothing from this object.
  return showThrough(__PRETTY_FUNCTION__, [bridge = bridge_, adId = adId()] { bridge->showRewardedAd(adId); });
}

void RewardedAd::onLoaded() { reportLoaded(__PRETTY_FUNCTION__); }

void RewardedAd::onFailedToShow(std::int32_t, const std::string& message) {
  reportShowFailed(__PRETTY_FUNCTION__, message);
}

void RewardedAd::onClicked() { reportClicked(__PRETTY_FUNCTION__); }

void RewardedAd::onClosed(bool rewarded) { reportRewardedClose(__PRETTY_FUNCTION__, rewarded); }

}  // namespace zo::iron_source
