/*
 * Implements both placement kinds as thin objects that own no ad state of the host's: loading,
 * readiness, showing and removal go through the owning bridge by placement id. The bridge calls
 * the `on...` methods when events arrive, and these pass the outcome to the base class's reports.
 */
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/unity_ads/Bridge.hpp>
#include <zo/unity_ads/InterstitialAd.hpp>
#include <zo/unity_ads/PlacementAd.hpp>
#include <zo/unity_ads/RewardedAd.hpp>

namespace zo::unity_ads {

PlacementAd::PlacementAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                         Bridge* owner, const std::string& adId)
    : BridgeDrivenAd(logger, displayer, adId, std::string(), Loads::AtOnce), owner_(owner) {
  logEntry(__PRETTY_FUNCTION__);
}

// Only removes the bridge's entry for this id; no message goes to the host.
void PlacementAd::destroy() {
  logEntry(__PRETTY_FUNCTION__);
  owner_->destroyFullScreenAd(adId());
}

bool PlacementAd::isLoaded() const { return owner_->hasRewardedAd(adId()); }

// Answers false when the host is not ready at that moment, even if the load later succeeds; the
// bridge then calls `onLoaded()`.
core::Task<bool> PlacementAd::load() {
  // The host keeps loading; that request's answer is not waited for.
  core::noAwait(owner_->loadRewardedAd(adId()));
  co_return isLoaded();
}

core::Task<ads::AdResult> PlacementAd::show() {
  // The owner and the id are captured by value, so the starter does not depend on this object.
  return showThrough(__PRETTY_FUNCTION__, [owner = owner_, adId = adId()] { owner->showRewardedAd(adId); });
}

void PlacementAd::onLoaded() { reportLoaded(__PRETTY_FUNCTION__); }

void PlacementAd::onFailedToShow(const std::string& message) { reportShowFailed(__PRETTY_FUNCTION__, message); }

InterstitialAd::InterstitialAd(core::ILogger& logger,
                               const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
                               const std::string& adId)
    : PlacementAd(logger, displayer, owner, adId) {}

// There is no reward to lose, so even a close flagged false counts as completed.
void InterstitialAd::onClosed(bool) { reportClosed(__PRETTY_FUNCTION__, ads::AdResult::Completed); }

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& adId)
    : PlacementAd(logger, displayer, owner, adId) {}

void RewardedAd::onClosed(bool rewarded) { reportRewardedClose(__PRETTY_FUNCTION__, rewarded); }

}  // namespace zo::unity_ads
