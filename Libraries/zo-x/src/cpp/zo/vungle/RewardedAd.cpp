#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>
#include <zo/vungle/Bridge.hpp>
#include <zo/vungle/RewardedAd.hpp>

namespace zo::vungle {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& adId)
    : HostDrivenAd(logger, displayer, std::string(), true), owner_(owner), adId_(adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
}

void RewardedAd::destroy() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  owner_->destroyRewardedAd(adId_);
}

bool RewardedAd::isLoaded() const {
  return owner_->hasRewardedAd(adId_);
}

core::Task<bool> RewardedAd::load() {
  logger_.debug("%s: adId = %s loading = %s", __PRETTY_FUNCTION__, adId_.c_str(), core::toString(isLoading()).c_str());
  auto loaded = doLoad([owner = owner_, adId = adId_] { owner->loadRewardedAd(adId); });
  co_return co_await loaded;
}

core::Task<ads::AdResult> RewardedAd::show() {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  auto shown = doShow([owner = owner_, adId = adId_] { owner->showRewardedAd(adId); });
  co_return co_await shown;
}

void RewardedAd::onLoaded() {
  logger_.debug("%s: adId = %s loading = %s", __PRETTY_FUNCTION__, adId_.c_str(), core::toString(isLoading()).c_str());
  loaded(true, std::nullopt, __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void RewardedAd::onFailedToLoad(const std::string& message) {
  logger_.debug("%s: adId = %s loading = %s message = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, std::nullopt, __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void RewardedAd::onFailedToShow(const std::string& message) {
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

}  // namespace zo::vungle
