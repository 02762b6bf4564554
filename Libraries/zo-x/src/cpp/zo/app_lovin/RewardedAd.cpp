#include <zo/app_lovin/Bridge.hpp>
#include <zo/app_lovin/RewardedAd.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>

namespace zo::app_lovin {

RewardedAd::RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                       Bridge* owner, const std::string& network)
    : HostDrivenAd(logger, displayer, network, true), owner_(owner) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

void RewardedAd::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  owner_->destroyRewardedAd();
}

bool RewardedAd::isLoaded() const {
  return owner_->hasRewardedAd();
}

core::Task<bool> RewardedAd::load() {
  logger_.debug("%s: loading = %s", __PRETTY_FUNCTION__, core::toString(isLoading()).c_str());
  auto loaded = doLoad([owner = owner_] { owner->loadRewardedAd(); });
  co_return co_await loaded;
}

core::Task<ads::AdResult> RewardedAd::show() {
  logger_.debug("%s: displaying = %s", __PRETTY_FUNCTION__, core::toString(isDisplaying()).c_str());
  auto shown = doShow([owner = owner_] { owner->showRewardedAd(); });
  co_return co_await shown;
}

void RewardedAd::onLoaded() {
  logger_.debug("%s: loading = %s", __PRETTY_FUNCTION__, core::toString(isLoading()).c_str());
  loaded(true, loadResult(true), __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void RewardedAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: loading = %s message = %s", __PRETTY_FUNCTION__, core::toString(isLoading()).c_str(),
                message.c_str());
  loaded(false, loadResult(false, code, message), __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void RewardedAd::onClicked() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  clicked();
}

void RewardedAd::onClosed(bool rewarded) {
  logger_.debug("%s: displaying = %s rewarded = %s", __PRETTY_FUNCTION__, core::toString(isDisplaying()).c_str(),
                core::toString(rewarded).c_str());
  showEnded(rewardedByFlag(rewarded), __PRETTY_FUNCTION__);
}

}  // namespace zo::app_lovin
