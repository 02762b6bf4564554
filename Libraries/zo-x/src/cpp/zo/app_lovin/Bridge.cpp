#include <zo/app_lovin/Bridge.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::app_lovin {
namespace {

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
const core::TagTable<Verb> kTags{"AppLovinBridge", {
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
}};

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer), network_("app_lovin") {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  displayer_ = ads::MediationManager::getInstance().getAdDisplayer();
  const auto plain = [this](Verb verb, void (Bridge::*operation)()) {
    return core::HandlerSet::Handler{kTags[verb], [this, operation](const std::string&) { (this->*operation)(); }};
  };
  // A failed load whose payload cannot be read still ends the load (code -1).
  const auto codeMessage = [this](Verb verb, void (Bridge::*operation)(std::int32_t, const std::string&)) {
    return core::HandlerSet::Handler{kTags[verb], [this, verb, operation](const std::string& message) {
                                       const auto read = ads::AdEventReader::codeMessageOrMalformed(
                                           logger_, __PRETTY_FUNCTION__, kTags[verb], message);
                                       (this->*operation)(read.code, read.message);
                                     }};
  };
  registerHandlers({
      plain(OnInterstitialAdLoaded, &Bridge::onInterstitialAdLoaded),
      codeMessage(OnInterstitialAdFailedToLoad, &Bridge::onInterstitialAdFailedToLoad),
      plain(OnInterstitialAdClicked, &Bridge::onInterstitialAdClicked),
      plain(OnInterstitialAdClosed, &Bridge::onInterstitialAdClosed),
      plain(OnRewardedAdLoaded, &Bridge::onRewardedAdLoaded),
      codeMessage(OnRewardedAdFailedToLoad, &Bridge::onRewardedAdFailedToLoad),
      plain(OnRewardedAdClicked, &Bridge::onRewardedAdClicked),
      {kTags[OnRewardedAdClosed], [this](const std::string& message) { onRewardedAdClosed(core::toBool(message)); }},
  });
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& key) {
  // The key is a secret: the entry line alone.
  logger_.debug("%s", __PRETTY_FUNCTION__);
  return bridge::asyncBool(bridge_, kTags[Initialize], key);
}

void Bridge::setVerboseLogging(bool enabled) {
  bridge::sendVoid(bridge_, kTags[SetVerboseLogging], core::toString(enabled));
}

void Bridge::setMuted(bool muted) {
  bridge::sendVoid(bridge_, kTags[SetMuted], core::toString(muted));
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (!sharedRewardedAd_) {
    auto ad = std::make_shared<RewardedAd>(logger_, displayer_, this, network_);
    rewardedAd_ = ad.get();
    sharedRewardedAd_ = std::make_shared<ads::GuardedFullScreenAd>(ad);
  }
  return sharedRewardedAd_;
}

bool Bridge::hasInterstitialAd() const {
  return bridge::sendBool(bridge_, kTags[HasInterstitialAd], "");
}

void Bridge::loadInterstitialAd() {
  bridge::sendVoid(bridge_, kTags[LoadInterstitialAd], "");
}

void Bridge::showInterstitialAd() {
  bridge::sendVoid(bridge_, kTags[ShowInterstitialAd], "");
}

bool Bridge::destroyRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (!sharedRewardedAd_) {
    return false;
  }
  rewardedAd_ = nullptr;
  sharedRewardedAd_.reset();
  return true;
}

bool Bridge::hasRewardedAd() const {
  return bridge::sendBool(bridge_, kTags[HasRewardedAd], "");
}

void Bridge::loadRewardedAd() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  bridge::sendVoid(bridge_, kTags[LoadRewardedAd], "");
}

void Bridge::showRewardedAd() {
  bridge::sendVoid(bridge_, kTags[ShowRewardedAd], "");
}

void Bridge::onInterstitialAdLoaded() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::onInterstitialAdFailedToLoad(std::int32_t, const std::string& message) {
  logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
}

void Bridge::onInterstitialAdClicked() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::onInterstitialAdClosed() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

// The rewarded ad is owned by its guard, which the bridge holds while `rewardedAd_` is set.

void Bridge::onRewardedAdLoaded() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onLoaded();
}

void Bridge::onRewardedAdFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
  if (rewardedAd_) rewardedAd_->onFailedToLoad(code, message);
}

void Bridge::onRewardedAdClicked() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onClicked();
}

void Bridge::onRewardedAdClosed(bool rewarded) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (rewardedAd_) rewardedAd_->onClosed(rewarded);
}

}  // namespace zo::app_lovin
