/*
 * Connects the shared load and show logic of BridgeDrivenAd to the bridge's interstitial messages.
 * Requests go out through bridge_, and the bridge calls the on... methods when the host's events
 * arrive, which report the outcome to the base class.
 */
#include <zo/iron_source/Bridge.hpp>
#include <zo/iron_source/InterstitialAd.hpp>

namespace zo::iron_source {

InterstitialAd::InterstitialAd(core::ILogger& logger,
                               const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* bridge,
                               const std::string& network, const std::string& adId)
    : BridgeDrivenAd(logger, displayer, adId, network, Loads::OnEvents, StrayLoad::Ignore), bridge_(bridge) {
  logEntry(__PRETTY_FUNCTION__);
}

void InterstitialAd::destroy() {
  logEntry(__PRETTY_FUNCTION__);
  // The bridge drops its own references to this ad during the call, possibly the last ones, so no
  // member may be used after it.
  bridge_->destroyInterstitialAd(adId());
}

// Asks the host each time; no loaded state is kept here.
bool InterstitialAd::isLoaded() const { return bridge_->hasInterstitialAd(); }

core::Task<bool> InterstitialAd::load() {
  return loadOnEvents(__PRETTY_FUNCTION__, [bridge = bridge_] { bridge->loadInterstitialAd(); });
}

core::Task<ads::AdResult> InterstitialAd::show() {
  // The bridge pointer and the id are copied into the callback, so it does not reach back into
  // this ad.
  return showThrough(__PRETTY_FUNCTION__, [bridge = bridge_, adId = adId()] { bridge->showInterstitialAd(adId); });
}

void InterstitialAd::onLoaded() { reportLoaded(__PRETTY_FUNCTION__); }

void InterstitialAd::onFailedToLoad(std::int32_t code, const std::string& message) {
  reportLoadFailed(__PRETTY_FUNCTION__, code, message);
}

// The code stops here; only the message is reported.
void InterstitialAd::onFailedToShow(std::int32_t, const std::string& message) {
  reportShowFailed(__PRETTY_FUNCTION__, message);
}

void InterstitialAd::onClicked() { reportClicked(__PRETTY_FUNCTION__); }

void InterstitialAd::onClosed() { reportClosed(__PRETTY_FUNCTION__, ads::AdResult::Completed); }

}  // namespace zo::iron_source
