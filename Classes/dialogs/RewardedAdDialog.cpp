/*
 * Allows one rewarded ad at a time through a busy flag that blocks outside taps until a failure
 * clears it.
 */
#include "dialogs/RewardedAdDialog.hpp"

#include "ads/AdsManager.hpp"
#include "dialogs/AdFlows.hpp"

void RewardedAdDialog::onClickedOutside() {
  if (!isWatchingAd_) DialogBase::onClickedOutside();
}

void RewardedAdDialog::watchRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed) {
  if (isWatchingAd_) return;
  isWatchingAd_ = true;
  ad_flow::rewarded(adsManager_, aliveToken_, std::move(onRewarded), [this, onFailed = std::move(onFailed)] {
    // Runs while still busy, so it cannot start another ad itself.
    if (onFailed) onFailed();
    isWatchingAd_ = false;
  });
}
