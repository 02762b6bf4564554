/*
 * Connects the shared ad logic of the base class to the bridge that owns this ad. Commands go out
 * through the owner, and the bridge calls the event methods, which hand each event to the base
 * class. The owner is a plain pointer, so the bridge has to outlive the ad's use.
 */
#include <zo/app_lovin/Bridge.hpp>
#include <zo/app_lovin/RewardedAd.hpp>

namespace zo::app_lovin {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& network)
    : BridgeDrivenAd(logger, displayer, std::nullopt, network, Loads::OnEvents), owner_(owner) {
  logEntry(__PRETTY_FUNCTION__);
}

void RewardedAd::destroy() {
  logEntry(__PRETTY_FUNCTION__);
  // This may release the last reference to the ad, so no member may be used after it.
  owner_->destroyRewardedAd();
}

bool RewardedAd::isLoaded() const { return owner_->hasRewardedAd(); }

core::Task<bool> RewardedAd::load() {
  // The lambda captures the owner's pointer instead of `this`, so sending does not depend on the
  // ad object.
  return loadOnEvents(__PRETTY_FUNCTION__, [owner = owner_] { owner->loadRewardedAd(); });
}

core::Task<ads::AdResult> RewardedAd::show() {
  return showThrough(__PRETTY_FUNCTION__, [owner = owner_] { owner->showRewardedAd(); });
}

void RewardedAd::onLoaded() { reportLoaded(__PRETTY_FUNCTION__); }

void RewardedAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  reportLoadFailed(__PRETTY_FUNCTION__, code, message);
}

void RewardedAd::onClicked() { reportClicked(__PRETTY_FUNCTION__); }

void RewardedAd::onClosed(bool rewarded) { reportRewardedClose(__PRETTY_FUNCTION__, rewarded); }

}  // namespace zo::app_lovin
