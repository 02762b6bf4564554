/*
 * Passes the requests of one placement to its owner under the ad's id, and turns the events that
 * come back into the base class's reports, which end the load or show still waiting. The owner is
 * held as a plain pointer, so it has to outlive the ad.
 */
#include <zo/vungle/Bridge.hpp>
#include <zo/vungle/RewardedAd.hpp>

namespace zo::vungle {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& adId)
    : BridgeDrivenAd(logger, displayer, adId, std::string(), Loads::OnEvents), owner_(owner) {
  logEntry(__PRETTY_FUNCTION__);
}

void RewardedAd::destroy() {
  logEntry(__PRETTY_FUNCTION__);
  owner_->destroyRewardedAd(adId());
}

bool RewardedAd::isLoaded() const { return owner_->hasRewardedAd(adId()); }

core::Task<bool> RewardedAd::load() {
  // The callback captures the owner and a copy of the id, not `this`, so it does not depend on the
  // ad object when it runs.
  return loadOnEvents(__PRETTY_FUNCTION__, [owner = owner_, adId = adId()] { owner->loadRewardedAd(adId); });
}

core::Task<ads::AdResult> RewardedAd::show() {
  return showThrough(__PRETTY_FUNCTION__, [owner = owner_, adId = adId()] { owner->showRewardedAd(adId); });
}

void RewardedAd::onLoaded() { reportLoaded(__PRETTY_FUNCTION__); }

void RewardedAd::onFailedToLoad(const std::string& message) {
  // The host's failure carries no code, and the observers hear no load result.
  reportLoadFailed(__PRETTY_FUNCTION__, 0, message);
}

void RewardedAd::onFailedToShow(const std::string& message) { reportShowFailed(__PRETTY_FUNCTION__, message); }

void RewardedAd::onClicked() { reportClicked(__PRETTY_FUNCTION__); }

void RewardedAd::onClosed(bool rewarded) { reportRewardedClose(__PRETTY_FUNCTION__, rewarded); }

}  // namespace zo::vungle
