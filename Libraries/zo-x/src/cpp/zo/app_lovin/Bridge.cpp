/*
 * Translates calls into tagged host messages and routes the host's events back to the one rewarded
 * ad. The ad sends its commands through this bridge, and the outcome arrives later as a separate
 * event that the bridge forwards to the ad. Two members follow the ad and change together: a
 * shared pointer to the guard handed to callers, and a plain pointer to the ad inside it for event
 * delivery. Interstitial calls go straight to the host, with no ad object behind them.
 */
#include <zo/app_lovin/Bridge.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

#include <functional>

namespace zo::app_lovin {
namespace {

// The first nine verbs are sent to the host; the eight starting with On are received from it and
// have a handler in the constructor. Count names no message and has no row in the table.
enum Verb : std::size_t {
  Initialize,
  SetVerboseLogging,
  SetMuted,
  HasInterstitialAd,
  LoadInterstitialAd,
  ShowInterstitialAd,
  HasRewardedAd,
  LoadRewardedAd,
  ShowRewardedAd,
  OnInterstitialAdLoaded,
  OnInterstitialAdFailedToLoad,
  OnInterstitialAdClicked,
  OnInterstitialAdClosed,
  OnRewardedAdLoaded,
  OnRewardedAdFailedToLoad,
  OnRewardedAdClicked,
  OnRewardedAdClosed,
  Count
};
// A new verb needs a row here as well as an enum entry. The texts are part of the protocol with
// the host, so changing one breaks that message even though the code still compiles.
const core::TagTable<Verb> kTags{
    "AppLovinBridge",
    {
        {Initialize, "Initialize"},
        {SetVerboseLogging, "SetVerboseLogging"},
        {SetMuted, "SetMuted"},
        {HasInterstitialAd, "HasInterstitialAd"},
        {LoadInterstitialAd, "LoadInterstitialAd"},
        {ShowInterstitialAd, "ShowInterstitialAd"},
        {HasRewardedAd, "HasRewardedAd"},
        {LoadRewardedAd, "LoadRewardedAd"},
        {ShowRewardedAd, "ShowRewardedAd"},
        {OnInterstitialAdLoaded, "OnInterstitialAdLoaded"},
        {OnInterstitialAdFailedToLoad, "OnInterstitialAdFailedToLoad"},
        {OnInterstitialAdClicked, "OnInterstitialAdClicked"},
        {OnInterstitialAdClosed, "OnInterstitialAdClosed"},
        {OnRewardedAdLoaded, "OnRewardedAdLoaded"},
        {OnRewardedAdFailedToLoad, "OnRewardedAdFailedToLoad"},
        {OnRewardedAdClicked, "OnRewardedAdClicked"},
        {OnRewardedAdClosed, "OnRewardedAdClosed"},
    },
};

}  // namespace

// Takes the shared ad displayer from the mediation manager and registers the eight event handlers.
// The displayer is only stored here; it is put to use when a rewarded ad is created.
Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer), network_("app_lovin") {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  displayer_ = ads::MediationManager::getInstance().getAdDisplayer();
  // A failed load whose payload cannot be read still ends the load (code -1).
  using ads::AdEventReader;
  // Taken once here, so the failure readers get the constructor's signature and not that of the
  // handler they call.
  const char* signature = __PRETTY_FUNCTION__;
  // Each handler is bound to `this`, so none may be called after the bridge is gone. Only the
  // rewarded close carries a flag, which tells whether the reward was earned; the interstitial
  // close is a plain event.
  registerHandlers({
      AdEventReader::plain(kTags[OnInterstitialAdLoaded], std::bind_front(&Bridge::onInterstitialAdLoaded, this)),
      AdEventReader::codeMessage(logger_, signature, kTags[OnInterstitialAdFailedToLoad],
                                 std::bind_front(&Bridge::onInterstitialAdFailedToLoad, this)),
      AdEventReader::plain(kTags[OnInterstitialAdClicked], std::bind_front(&Bridge::onInterstitialAdClicked, this)),
      AdEventReader::plain(kTags[OnInterstitialAdClosed], std::bind_front(&Bridge::onInterstitialAdClosed, this)),
      AdEventReader::plain(kTags[OnRewardedAdLoaded], std::bind_front(&Bridge::onRewardedAdLoaded, this)),
      AdEventReader::codeMessage(logger_, signature, kTags[OnRewardedAdFailedToLoad],
                                 std::bind_front(&Bridge::onRewardedAdFailedToLoad, this)),
      AdEventReader::plain(kTags[OnRewardedAdClicked], std::bind_front(&Bridge::onRewardedAdClicked, this)),
      AdEventReader::flag(kTags[OnRewardedAdClosed], std::bind_front(&Bridge::onRewardedAdClosed, this)),
  });
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& key) {
  // The key is a secret: the entry line alone.
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // This method is no coroutine: the line above is logged at the call, while the message leaves
  // when the returned task first runs. The key is copied into that task, so the caller's string
  // may go away. The result is true only for the reply "true".
  return bridge::asyncBool(bridge_, kTags[Initialize], key);
}

void Bridge::setVerboseLogging(bool enabled) {
  bridge::sendVoid(bridge_, kTags[SetVerboseLogging], core::toString(enabled));
}

void Bridge::setMuted(bool muted) { bridge::sendVoid(bridge_, kTags[SetMuted], core::toString(muted)); }

// Repeated calls return the same guard until destroyRewardedAd() clears it; the next call then
// builds a new ad.
std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (!sharedRewardedAd_) {
    auto ad = std::make_shared<RewardedAd>(logger_, displayer_, this, network_);
    // A non-owning pointer, kept because the events need the concrete type while callers see only
    // the guard's interface. It is valid as long as the guard keeps the ad.
    rewardedAd_ = ad.get();
    sharedRewardedAd_ = std::make_shared<ads::GuardedFullScreenAd>(ad);
  }
  return sharedRewardedAd_;
}

// Asks the host on each call; no answer is cached here.
bool Bridge::hasInterstitialAd() const { return bridge::sendBool(bridge_, kTags[HasInterstitialAd], ""); }

void Bridge::loadInterstitialAd() { bridge::sendVoid(bridge_, kTags[LoadInterstitialAd], ""); }

void Bridge::showInterstitialAd() { bridge::sendVoid(bridge_, kTags[ShowInterstitialAd], ""); }

// Reached from RewardedAd::destroy(). Returns false when there is no ad, so a second call is
// harmless. Nothing is sent to the host.
bool Bridge::destroyRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (!sharedRewardedAd_) {
    return false;
  }
  // Cleared together with the guard: the reset below may free the ad, and a leftover pointer would
  // let a late event reach a dead object. A caller may still hold the guard, but events no longer
  // reach its ad through this bridge.
  rewardedAd_ = nullptr;
  sharedRewardedAd_.reset();
  return true;
}

// Answers RewardedAd::isLoaded().
bool Bridge::hasRewardedAd() const { return bridge::sendBool(bridge_, kTags[HasRewardedAd], ""); }

// Only sends the request; the outcome comes back through onRewardedAdLoaded() or
// onRewardedAdFailedToLoad().
void Bridge::loadRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  bridge::sendVoid(bridge_, kTags[LoadRewardedAd], "");
}

// The show ends when onRewardedAdClosed() passes the host's close to the ad.
void Bridge::showRewardedAd() { bridge::sendVoid(bridge_, kTags[ShowRewardedAd], ""); }

void Bridge::onInterstitialAdLoaded() { logger_.debug("%s", __PRETTY_FUNCTION__); }

// The code is ignored; only the message reaches the log.
void Bridge::onInterstitialAdFailedToLoad(std::int32_t, const std::string& message) {
  logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
}

void Bridge::onInterstitialAdClicked() { logger_.debug("%s", __PRETTY_FUNCTION__); }

void Bridge::onInterstitialAdClosed() { logger_.debug("%s", __PRETTY_FUNCTION__); }

// The rewarded ad is owned by its guard, which the bridge holds while `rewardedAd_` is set.

void Bridge::onRewardedAdLoaded() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onLoaded();
}

void Bridge::onRewardedAdFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
  // If the ad was destroyed while its load was running, the late failure is logged above and goes
  // no further.
  if (rewardedAd_) rewardedAd_->onFailedToLoad(code, message);
}

void Bridge::onRewardedAdClicked() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onClicked();
}

// The flag is not logged; it goes unchanged to the ad, which reports it with the close.
void Bridge::onRewardedAdClosed(bool rewarded) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onClosed(rewarded);
}

}  // namespace zo::app_lovin
