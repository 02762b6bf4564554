#include <zo/core/ILogger.hpp>
#include <zo/core/Strings.hpp>
#include <zo/iron_source/Bridge.hpp>
#include <zo/iron_source/InterstitialAd.hpp>

namespace zo::iron_source {

InterstitialAd::InterstitialAd(core::ILogger& logger,
                               const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* bridge,
                               const std::string& network, const std::string& adId)
    : HostDrivenAd(logger, displayer, network, true), bridge_(bridge), adId_(adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
}

void InterstitialAd::destroy() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  bridge_->destroyInterstitialAd(adId_);
}

bool InterstitialAd::isLoaded() const {
  return bridge_->hasInterstitialAd();
}

core::Task<bool> InterstitialAd::load() {
  logger_.debug("%s: adId = %s loading = %s", __PRETTY_FUNCTION__, adId_.c_str(), core::toString(isLoading()).c_str());
  auto loaded = doLoad([bridge = bridge_] { bridge->loadInterstitialAd(); });
  co_return co_await loaded;
}

core::Task<ads::AdResult> InterstitialAd::show() {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  auto shown = doShow([bridge = bridge_, adId = adId_] { bridge->showInterstitialAd(adId); });
  co_return co_await shown;
}

void InterstitialAd::onLoaded() {
  logger_.debug("%s: adId = %s loading = %s", __PRETTY_FUNCTION__, adId_.c_str(), core::toString(isLoading()).c_str());
  loaded(true, loadResult(true), __PRETTY_FUNCTION__, StrayLoad::LogError);
}

void InterstitialAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: adId = %s loading = %s message = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isLoading()).c_str(), message.c_str());
  loaded(false, loadResult(false, code, message), __PRETTY_FUNCTION__, StrayLoad::Ignore);
}

void InterstitialAd::onFailedToShow(std::int32_t, const std::string& message) {
  logger_.debug("%s: adId = %s displaying = %s message = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str(), message.c_str());
  showEnded(ads::AdResult::Failed, __PRETTY_FUNCTION__);
}

void InterstitialAd::onClicked() {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId_.c_str());
  clicked();
}

void InterstitialAd::onClosed() {
  logger_.debug("%s: adId = %s displaying = %s", __PRETTY_FUNCTION__, adId_.c_str(),
                core::toString(isDisplaying()).c_str());
  showEnded(ads::AdResult::Completed, __PRETTY_FUNCTION__);
}

}  // namespace zo::iron_source
