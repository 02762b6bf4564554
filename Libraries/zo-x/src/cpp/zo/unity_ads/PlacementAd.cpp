#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>
#include <zo/unity_ads/Bridge.hpp>
#include <zo/unity_ads/InterstitialAd.hpp>
#include <zo/unity_ads/PlacementAd.hpp>
#include <zo/unity_ads/RewardedAd.hpp>

namespace zo::unity_ads {

PlacementAd::PlacementAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                         Bridge* owner, const std::string& adId)
    : HostDrivenAd(logger, displayer, std::string(), false), owner_(owner), adId_(adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
}

void PlacementAd::destroy() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  owner_->destroyFullScreenAd(adId_);
}

bool PlacementAd::isLoaded() const {
  return owner_->hasRewardedAd(adId_);
}

core::Task<bool> PlacementAd::load() {
  // The host keeps loading; that request's answer is not waited for.
  core::noAwait(owner_->loadRewardedAd(adId_));
  co_return isLoaded();
}

core::Task<ads::AdResult> PlacementAd::show() {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  auto shown = doShow([owner = owner_, adId = adId_] { owner->showRewardedAd(adId); });
  co_return co_await shown;
}

void PlacementAd::onLoaded() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  loaded(true, std::nullopt, __PRETTY_FUNCTION__, StrayLoad::Ignore);
}

void PlacementAd::onFailedToShow(const std::string& message) {
  logger_.debug("%s: adId = %s displaying = %s message = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str(), message.c_str());
  showEnded(ads::AdResult::Failed, __PRETTY_FUNCTION__);
}

InterstitialAd::InterstitialAd(core::ILogger& logger,
                               const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
                               const std::string& adId)
    : PlacementAd(logger, displayer, owner, adId) {}

void InterstitialAd::onClosed(bool) {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  showEnded(ads::AdResult::Completed, __PRETTY_FUNCTION__);
}

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& adId)
    : PlacementAd(logger, displayer, owner, adId) {}

void RewardedAd::onClosed(bool rewarded) {
  logger_.debug("%s: adId = %s displaying = %s rewarded = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str(), core::toString(rewarded).c_str());
  showEnded(rewardedByFlag(rewarded), __PRETTY_FUNCTION__);
}

}  // namespace zo::unity_ads
