/*
 * Carries ad requests to the host's ad SDK and its events back. Calls go out as tagged messages;
 * events come in through the handlers that the constructor registers and are passed to the
 * interstitial or rewarded ad held at that moment. Callers get a guarded wrapper for a full-screen
 * ad, while the bridge also keeps the ad itself to receive events, so the two pointers are set and
 * cleared together. A close event that finds no ad is turned into the end of the pending show
 * through MediationManager.
 */
#include <zo/iron_source/Bridge.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

#include <functional>

namespace zo::iron_source {
namespace {

enum Verb : std::size_t {
  Initialize,
  GetBannerAdSize,
  CreateBannerAd,
  DestroyAd,
  HasInterstitialAd,
  LoadInterstitialAd,
  ShowInterstitialAd,
  HasRewardedAd,
  ShowRewardedAd,
  OnInterstitialAdLoaded,
  OnInterstitialAdFailedToLoad,
  OnInterstitialAdFailedToShow,
  OnInterstitialAdClicked,
  OnInterstitialAdClosed,
  OnRewardedAdLoaded,
  OnRewardedAdFailedToShow,
  OnRewardedAdClicked,
  OnRewardedAdClosed,
  Count
};
// Entries starting with "On" are tags the bridge listens on; the others are tags it sends under.
const core::TagTable<Verb> kTags{
    "IronSourceBridge",
    {
        {Initialize, "Initialize"},
        {GetBannerAdSize, "GetBannerAdSize"},
        {CreateBannerAd, "CreateBannerAd"},
        {DestroyAd, "DestroyAd"},
        {HasInterstitialAd, "HasInterstitialAd"},
        {LoadInterstitialAd, "LoadInterstitialAd"},
        {ShowInterstitialAd, "ShowInterstitialAd"},
        {HasRewardedAd, "HasRewardedAd"},
        {ShowRewardedAd, "ShowRewardedAd"},
        {OnInterstitialAdLoaded, "OnInterstitialAdLoaded"},
        {OnInterstitialAdFailedToLoad, "OnInterstitialAdFailedToLoad"},
        {OnInterstitialAdFailedToShow, "OnInterstitialAdFailedToShow"},
        {OnInterstitialAdClicked, "OnInterstitialAdClicked"},
        {OnInterstitialAdClosed, "OnInterstitialAdClosed"},
        {OnRewardedAdLoaded, "OnRewardedAdLoaded"},
        {OnRewardedAdFailedToShow, "OnRewardedAdFailedToShow"},
        {OnRewardedAdClicked, "OnRewardedAdClicked"},
        {OnRewardedAdClosed, "OnRewardedAdClosed"},
    },
};

}  // namespace

// Members are built in the order the class declares them: network_ stands before banner_, so it is
// ready when banner_ is given it. The callback holds a plain pointer to this bridge and ignores
// the bool that destroyBannerAd returns.
Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer),
      network_("iron_source"),
      banner_(bridge, logger, network_, kTags[GetBannerAdSize], kTags[DestroyAd],
              [this](const std::string& adId) { destroyBannerAd(adId); }) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // Fetched before any ad can be created, because both full-screen create methods pass it on to
  // the ad.
  displayer_ = ads::MediationManager::getInstance().getAdDisplayer();
  // A failure event whose payload cannot be read still ends its load or show (code -1).
  using ads::AdEventReader;
  // Taken here, this is the constructor's signature, so the failure readers are given that name
  // and not the handler's.
  const char* signature = __PRETTY_FUNCTION__;
  // The handlers are bound to a plain pointer to this bridge, so none of them may run once it is
  // gone. Only the rewarded close is read with a flag, which tells whether the reward was earned;
  // the interstitial close carries no such detail.
  registerHandlers({
      AdEventReader::plain(kTags[OnInterstitialAdLoaded], std::bind_front(&Bridge::onInterstitialAdLoaded, this)),
      AdEventReader::codeMessage(logger_, signature, kTags[OnInterstitialAdFailedToLoad],
                                 std::bind_front(&Bridge::onInterstitialAdFailedToLoad, this)),
      AdEventReader::codeMessage(logger_, signature, kTags[OnInterstitialAdFailedToShow],
                                 std::bind_front(&Bridge::onInterstitialAdFailedToShow, this)),
      AdEventReader::plain(kTags[OnInterstitialAdClicked], std::bind_front(&Bridge::onInterstitialAdClicked, this)),
      AdEventReader::plain(kTags[OnInterstitialAdClosed], std::bind_front(&Bridge::onInterstitialAdClosed, this)),
      AdEventReader::plain(kTags[OnRewardedAdLoaded], std::bind_front(&Bridge::onRewardedAdLoaded, this)),
      AdEventReader::codeMessage(logger_, signature, kTags[OnRewardedAdFailedToShow],
                                 std::bind_front(&Bridge::onRewardedAdFailedToShow, this)),
      AdEventReader::plain(kTags[OnRewardedAdClicked], std::bind_front(&Bridge::onRewardedAdClicked, this)),
      AdEventReader::flag(kTags[OnRewardedAdClosed], std::bind_front(&Bridge::onRewardedAdClosed, this)),
  });
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appKey) {
  // The key is a secret: the entry line alone.
  logger_.debug("%s", __PRETTY_FUNCTION__);
  return bridge::asyncBool(bridge_, kTags[Initialize], appKey);
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
  // The host gets the size as its number: BannerAdSize::Rectangle goes out as 2.
  const auto code = static_cast<int>(size);
  logger_.debug("%s: id = %s size = %d", __PRETTY_FUNCTION__, adId.c_str(), code);
  // The held banner wins over the arguments: with "a" held, asking for "b" as a Rectangle returns
  // the banner of "a" and sends no create request.
  if (auto held = banner_.any<ads::IBannerAd>()) {
    return held;
  }
  const ads::HostAds::Kind banner{kTags[CreateBannerAd], "IronSourceBannerAd",
                                  "%s: There was an error when attempt to create an ad."};
  return banner_.makeBanner(__PRETTY_FUNCTION__, banner, adId, code);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  // The id counts only when no ad is held. To get an interstitial under another id, the held one
  // must be destroyed first.
  if (!interstitialWrapper_) {
    // The ad receives this bridge as a plain pointer and calls back through it, so a caller must
    // not use an ad after the bridge has gone.
    interstitialAd_ = std::make_shared<InterstitialAd>(logger_, displayer_, this, network_, adId);
    interstitialWrapper_ = std::make_shared<ads::GuardedFullScreenAd>(interstitialAd_);
  }
  return interstitialWrapper_;
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (!rewardedWrapper_) {
    // Unlike the interstitial, the rewarded ad is not given the network name.
    rewardedAd_ = std::make_shared<RewardedAd>(logger_, displayer_, this, adId);
    rewardedWrapper_ = std::make_shared<ads::GuardedFullScreenAd>(rewardedAd_);
  }
  return rewardedWrapper_;
}

std::optional<std::pair<int, int>> Bridge::getBannerAdSize(int sizeCode) const {
  return banner_.bannerSize(__PRETTY_FUNCTION__, sizeCode);
}

bool Bridge::destroyBannerAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  // The id matters here, as banner_ looks after the banner; the two full-screen versions below
  // only log theirs.
  return banner_.destroy(__PRETTY_FUNCTION__, adId);
}

bool Bridge::destroyInterstitialAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  // False means there was nothing to drop, so a second call in a row returns false.
  if (!interstitialWrapper_) {
    return false;
  }
  // Both pointers must go together: creation tests the wrapper, while events look at the ad.
  // Clearing only the ad would make createInterstitialAd return a wrapper whose ad no longer gets
  // events. No message is sent to the host, and a caller's own copy of the wrapper stays a valid
  // object.
  interstitialAd_.reset();
  interstitialWrapper_.reset();
  return true;
}

bool Bridge::destroyRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (!rewardedWrapper_) {
    return false;
  }
  // Cleared as a pair for the same reason as the interstitial's two pointers.
  rewardedAd_.reset();
  rewardedWrapper_.reset();
  return true;
}

bool Bridge::hasInterstitialAd() const { return bridge::sendBool(bridge_, kTags[HasInterstitialAd], ""); }

bool Bridge::hasRewardedAd() const { return bridge::sendBool(bridge_, kTags[HasRewardedAd], ""); }

// No id is sent with a load, while the show requests below carry the ad's id as their body.
void Bridge::loadInterstitialAd() { bridge::sendVoid(bridge_, kTags[LoadInterstitialAd], ""); }

void Bridge::showInterstitialAd(const std::string& adId) { bridge::sendVoid(bridge_, kTags[ShowInterstitialAd], adId); }

void Bridge::showRewardedAd(const std::string& adId) { bridge::sendVoid(bridge_, kTags[ShowRewardedAd], adId); }

// Each event keeps its ad alive while the ad handles it: a handler may destroy the ad.

void Bridge::onInterstitialAdLoaded() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // With no interstitial held, the event is dropped after the log line; only the close events have
  // a fallback.
  if (const auto ad = interstitialAd_) ad->onLoaded();
}

void Bridge::onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = interstitialAd_) ad->onFailedToLoad(code, message);
}

void Bridge::onInterstitialAdFailedToShow(std::int32_t code, const std::string& message) {
  if (const auto ad = interstitialAd_) ad->onFailedToShow(code, message);
}

void Bridge::onInterstitialAdClicked() {
  if (const auto ad = interstitialAd_) ad->onClicked();
}

void Bridge::onInterstitialAdClosed() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = interstitialAd_) {
    ad->onClosed();
  } else {
    // Reached when the ad was destroyed before its close event came. The event says nothing about
    // the outcome, so the pending show ends as Completed.
    onMediationAdClosed(ads::AdResult::Completed);
  }
}

void Bridge::onRewardedAdLoaded() {
  if (const auto ad = rewardedAd_) ad->onLoaded();
}

void Bridge::onRewardedAdFailedToShow(std::int32_t code, const std::string& message) {
  if (const auto ad = rewardedAd_) ad->onFailedToShow(code, message);
}

void Bridge::onRewardedAdClicked() {
  if (const auto ad = rewardedAd_) ad->onClicked();
}

void Bridge::onRewardedAdClosed(bool rewarded) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // The local copy matters most here: if a caller reacts to the close by destroying the rewarded
  // ad, rewardedAd_ becomes null while onClosed is still running on the object.
  if (const auto ad = rewardedAd_) {
    ad->onClosed(rewarded);
  } else {
    // Without an ad to interpret the flag, the bridge turns it into a result itself, so that the
    // reward outcome still reaches whoever waits for the show.
    onMediationAdClosed(ads::HostDrivenAd::rewardedByFlag(rewarded));
  }
}

void Bridge::onMediationAdClosed(ads::AdResult result) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // Needs no ad of this bridge, as the pending show is found through the manager.
  ads::MediationManager::getInstance().endPendingShow(result);
}

}  // namespace zo::iron_source
