/*
 * Sends Unity Ads requests to the host as tagged messages and routes the host's events back to the
 * placement they concern. Interstitial and rewarded placements live in one map by id; each calls
 * back into the bridge to load, show or destroy itself. A show sets `displaying_`, and the next
 * failed show or close clears it and goes to the placement of its id. An outcome that arrives
 * while the flag is down, or whose id is unknown, ends the mediation manager's pending show
 * instead. The flag is one for the whole bridge, not one per placement.
 */
#include <zo/unity_ads/Bridge.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

#include <functional>
#include <zo/unity_ads/InterstitialAd.hpp>
#include <zo/unity_ads/RewardedAd.hpp>

namespace zo::unity_ads {
namespace {

// The enumerators index `kTags`, so a new verb needs a row there as well. The three `On...` verbs
// are events received from the host; the others are requests to it.
enum Verb : std::size_t {
  Initialize,
  SetDebugModeEnabled,
  GetBannerAdSize,
  CreateBannerAd,
  DestroyAd,
  HasRewardedAd,
  LoadRewardedAd,
  ShowRewardedAd,
  OnLoaded,
  OnFailedToShow,
  OnClosed,
  Count
};
const core::TagTable<Verb> kTags{
    "UnityAdsBridge",
    {
        {Initialize, "Initialize"},
        {SetDebugModeEnabled, "SetDebugModeEnabled"},
        {GetBannerAdSize, "GetBannerAdSize"},
        {CreateBannerAd, "CreateBannerAd"},
        {DestroyAd, "DestroyAd"},
        {HasRewardedAd, "HasRewardedAd"},
        {LoadRewardedAd, "LoadRewardedAd"},
        {ShowRewardedAd, "ShowRewardedAd"},
        {OnLoaded, "OnLoaded"},
        {OnFailedToShow, "OnFailedToShow"},
        {OnClosed, "OnClosed"},
    },
};

}  // namespace

// `bannerAds_` is built from `network_`, so `network_` must stay declared before it in the class:
// members are initialised in declaration order, whatever the order written here.
Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer),
      network_("unity_ads"),
      bannerAds_(bridge, logger, network_, kTags[GetBannerAdSize], kTags[DestroyAd],
                 [this](const std::string& adId) { destroyAd(adId); }) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  displayer_ = ads::MediationManager::getInstance().getAdDisplayer();
  // A failed show or a close whose payload names no id still ends the running show.
  using ads::AdEventReader;
  // The string has static storage, so a handler may keep this pointer after the constructor has
  // returned.
  const char* signature = __PRETTY_FUNCTION__;
  // OnLoaded is bound without a reader, so its whole payload is taken as the id. It needs no
  // fallback either, as no show waits on a load event.
  registerHandlers({
      {kTags[OnLoaded], std::bind_front(&Bridge::onLoaded, this)},
      AdEventReader::adIdMessage(logger_, signature, kTags[OnFailedToShow],
                                 std::bind_front(&Bridge::onFailedToShow, this),
                                 [this] { endUnreadableShow(ads::AdResult::Failed); }),
      AdEventReader::adIdRewarded(logger_, signature, kTags[OnClosed], std::bind_front(&Bridge::onClosed, this),
                                  [this] { endUnreadableShow(ads::AdResult::ClosedWithoutReward); }),
  });
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // The handlers go, then the banners (placements are not destroyed), then the plugin.
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& gameId, bool testModeEnabled) {
  // The game id is a public identifier, shown by its last characters only.
  logger_.debug("%s: gameId = %s test = %s", __PRETTY_FUNCTION__, bridge::maskAppId(gameId).c_str(),
                core::toString(testModeEnabled).c_str());
  return bridge::asyncBool(bridge_, kTags[Initialize],
                           bridge::compact({{"gameId", gameId}, {"testModeEnabled", testModeEnabled}}));
}

void Bridge::setDebugModeEnabled(bool enabled) {
  bridge::sendVoid(bridge_, kTags[SetDebugModeEnabled], core::toString(enabled));
}

// The size travels as its number, so `BannerAdSize::Banner` is sent on as 0.
std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
  const ads::HostAds::Kind banner{kTags[CreateBannerAd], "UnityBannerAd",
                                  "%s: There was an error when attempt to create an ad."};
  return bannerAds_.banner(__PRETTY_FUNCTION__, banner, adId, static_cast<int>(size));
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
  return createFullScreenAd<InterstitialAd>(adId);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
  return createFullScreenAd<RewardedAd>(adId);
}

// Gives one wrapper per id for as long as the entry lives: asking twice for a rewarded "a" returns
// the same object, while asking for an interstitial "a" after that returns null and leaves the
// rewarded one in place. The body is defined in this file, so only code here can instantiate it.
template <class Placement>
std::shared_ptr<ads::IFullScreenAd> Bridge::createFullScreenAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  const auto found = fullScreenAds_.find(adId);
  if (found != fullScreenAds_.end()) {
    // The kind is tested on the placement, because the wrapper has the same class for both kinds.
    if (std::dynamic_pointer_cast<Placement>(found->second.placement)) {
      return found->second.wrapper;
    }
    // A rewarded format served by an interstitial's placement would reward without a watched video.
    logger_.error("%s: adId = %s is a placement of the other kind", __PRETTY_FUNCTION__, adId.c_str());
    return nullptr;
  }
  // The placement keeps a plain pointer to this bridge, which must therefore outlive it.
  auto placement = std::make_shared<Placement>(logger_, displayer_, this, adId);
  auto wrapper = std::make_shared<ads::GuardedFullScreenAd>(placement);
  // Callers get the wrapper; the placement is kept beside it because host events are delivered to
  // it directly.
  fullScreenAds_.emplace(adId, Entry{wrapper, placement});
  return wrapper;
}

std::optional<std::pair<int, int>> Bridge::getBannerAdSize(int sizeCode) const {
  return bannerAds_.bannerSize(__PRETTY_FUNCTION__, sizeCode);
}

// Called from outside and also by `bannerAds_`, through the callback given to it in the
// constructor. It concerns banners only; a placement's id belongs to `destroyFullScreenAd`.
bool Bridge::destroyAd(const std::string& adId) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  return bannerAds_.destroy(__PRETTY_FUNCTION__, adId);
}

// Drops the map's references without telling the host. Anyone still holding the ad keeps the
// object alive, but events for the id no longer reach it, and the id is free for a new placement
// of either kind. A second call returns false.
bool Bridge::destroyFullScreenAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  return fullScreenAds_.erase(adId) != 0;
}

bool Bridge::hasRewardedAd(const std::string& adId) const {
  return bridge::sendBool(bridge_, kTags[HasRewardedAd], adId);
}

core::Task<bool> Bridge::loadRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  return bridge::asyncBool(bridge_, kTags[LoadRewardedAd], adId);
}

void Bridge::showRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  // Raised before the message goes out, so an outcome reported during the send already counts as
  // this bridge's own show.
  displaying_ = true;
  bridge::sendVoid(bridge_, kTags[ShowRewardedAd], adId);
}

void Bridge::onLoaded(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (const auto ad = placement(adId)) {
    ad->onLoaded();
  } else {
    logger_.error("%s: unexpected adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  }
}

void Bridge::onFailedToShow(const std::string& adId, const std::string& message) {
  logger_.debug("%s: adId = %s message = %s", __PRETTY_FUNCTION__, adId.c_str(), message.c_str());
  if (!displaying_) {
    onMediationAdFailedToShow(adId, message);
    return;
  }
  // Lowered before the placement is told: if its report leads to another show at once, that show
  // raises the flag again and nothing here wipes it out.
  displaying_ = false;
  if (const auto ad = placement(adId)) {
    ad->onFailedToShow(message);
  } else {
    // The show the bridge started must not wait for ever on an id it does not know.
    ads::MediationManager::getInstance().endPendingShow(ads::AdResult::Failed);
  }
}

// With the flag up and a known id, the placement decides what the close means, and an interstitial
// ignores `rewarded`. With the flag down or an unknown id, `rewarded` alone decides the result
// given to the pending show.
void Bridge::onClosed(const std::string& adId, bool rewarded) {
  logger_.debug("%s: adId = %s rewarded = %s", __PRETTY_FUNCTION__, adId.c_str(), core::toString(rewarded).c_str());
  if (!displaying_) {
    onMediationAdClosed(adId, ads::HostDrivenAd::rewardedByFlag(rewarded));
    return;
  }
  displaying_ = false;
  if (const auto ad = placement(adId)) {
    ad->onClosed(rewarded);
  } else {
    ads::MediationManager::getInstance().endPendingShow(ads::HostDrivenAd::rewardedByFlag(rewarded));
  }
}

// The id is not used: the pending show ends whichever placement the host names.
void Bridge::onMediationAdFailedToShow(const std::string&, const std::string&) {
  ads::MediationManager::getInstance().endPendingShow(ads::AdResult::Failed);
}

void Bridge::onMediationAdClosed(const std::string&, ads::AdResult result) {
  ads::MediationManager::getInstance().endPendingShow(result);
}

// Banners only; the entries in `fullScreenAds_` stay.
void Bridge::destroyKeptObjects() { bannerAds_.destroyAll(); }

// Returns a shared pointer by value, so the caller's copy keeps the placement alive through its
// event even if the entry is erased meanwhile.
std::shared_ptr<PlacementAd> Bridge::placement(const std::string& adId) const {
  const auto found = fullScreenAds_.find(adId);
  return found != fullScreenAds_.end() ? found->second.placement : nullptr;
}

// The flag is lowered here too; left up, it would make a later outcome of the host's own mediation
// look like a show of this bridge.
void Bridge::endUnreadableShow(ads::AdResult result) {
  displaying_ = false;
  ads::MediationManager::getInstance().endPendingShow(result);
}

}  // namespace zo::unity_ads
