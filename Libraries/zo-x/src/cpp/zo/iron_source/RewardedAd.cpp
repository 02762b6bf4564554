#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>
#include <zo/iron_source/Bridge.hpp>
#include <zo/iron_source/RewardedAd.hpp>

namespace zo::iron_source {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* bridge, const std::string& adId)
    : HostDrivenAd(logger, displayer, std::string(), false), bridge_(bridge), adId_(adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
}

void RewardedAd::destroy() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  bridge_->destroyRewardedAd(adId_);
}

bool RewardedAd::isLoaded() const {
  return bridge_->hasRewardedAd();
}

core::Task<bool> RewardedAd::load() {
  co_return isLoaded();
}

core::Task<ads::AdResult> RewardedAd::show() {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  auto shown = doShow([bridge = bridge_, adId = adId_] { bridge->showRewardedAd(adId); });
  co_return co_await shown;
}

void RewardedAd::onLoaded() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  // No loader: the observers hear onLoaded, and no load result.
  loaded(true, std::nullopt, __PRETTY_FUNCTION__, StrayLoad::Ignore);
}

void RewardedAd::onFailedToShow(std::int32_t, const std::string& message) {
  logger_.debug("%s: adId = %s displaying = %s message = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str(), message.c_str());
  showEnded(ads::AdResult::Failed, __PRETTY_FUNCTION__);
}

void RewardedAd::onClicked() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  clicked();
}

void RewardedAd::onClosed(bool rewarded) {
  logger_.debug("%s: adId = %s displaying = %s rewarded = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str(), core::toString(rewarded).c_str());
  showEnded(rewardedByFlag(rewarded), __PRETTY_FUNCTION__);
}

}  // namespace zo::iron_source
