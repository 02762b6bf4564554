/*
 * Sends rewarded ad requests to the Vungle host side and routes its events back by ad id. Loads
 * and shows are sent without waiting for an answer; their outcomes come later as events. Routing
 * depends only on whether the id is in `rewardedAds_`: a known id gets the event, whoever started
 * the show. For an unknown id, a failed show or a close ends the mediation manager's pending show,
 * while load and click events are dropped.
 */
#include <zo/vungle/Bridge.hpp>

#include <zo/ads/AdEventReader.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/TagTable.hpp>

#include <functional>

namespace zo::vungle {
namespace {

// The enumerators index `kTags`, so a new verb needs a row there as well. The first four are sent
// to the host, and the `On...` ones are received from it.
enum Verb : std::size_t {
  Initialize,
  HasRewardedAd,
  LoadRewardedAd,
  ShowRewardedAd,
  OnLoaded,
  OnFailedToLoad,
  OnFailedToShow,
  OnClicked,
  OnClosed,
  Count
};
const core::TagTable<Verb> kTags{
    "VungleBridge",
    {
        {Initialize, "Initialize"},
        {HasRewardedAd, "HasRewardedAd"},
        {LoadRewardedAd, "LoadRewardedAd"},
        {ShowRewardedAd, "ShowRewardedAd"},
        {OnLoaded, "OnLoaded"},
        {OnFailedToLoad, "OnFailedToLoad"},
        {OnFailedToShow, "OnFailedToShow"},
        {OnClicked, "OnClicked"},
        {OnClosed, "OnClosed"},
    },
};

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // Fetched once and handed to each ad made here, so they all show through the same displayer.
  displayer_ = ads::MediationManager::getInstance().getAdDisplayer();
  // A payload whose id cannot be read belongs to no placement: it is logged, and only a failed
  // show or a close of it still ends the pending show.
  using ads::AdEventReader;
  const char* signature = __PRETTY_FUNCTION__;
  // Builds a fallback for a given result. The result is captured by value because the handlers run
  // long after this constructor has returned.
  const auto endPendingShow = [](ads::AdResult result) {
    return [result] { ads::MediationManager::getInstance().endPendingShow(result); };
  };
  // OnClicked is the one event bound without a reader, so its whole payload is taken as the id.
  // The two load events go through a reader but get no fallback, since no pending show depends on
  // them.
  registerHandlers({
      AdEventReader::adId(logger_, signature, kTags[OnLoaded], std::bind_front(&Bridge::onLoaded, this)),
      AdEventReader::adIdMessage(logger_, signature, kTags[OnFailedToLoad],
                                 std::bind_front(&Bridge::onFailedToLoad, this)),
      AdEventReader::adIdMessage(logger_, signature, kTags[OnFailedToShow],
                                 std::bind_front(&Bridge::onFailedToShow, this), endPendingShow(ads::AdResult::Failed)),
      {kTags[OnClicked], std::bind_front(&Bridge::onClicked, this)},
      AdEventReader::adIdRewarded(logger_, signature, kTags[OnClosed], std::bind_front(&Bridge::onClosed, this),
                                  endPendingShow(ads::AdResult::ClosedWithoutReward)),
  });
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appId) {
  // The app id is a public identifier, shown by its last characters only.
  logger_.debug("%s: appId = %s", __PRETTY_FUNCTION__, bridge::maskAppId(appId).c_str());
  // The host receives the full id; only the log line is masked.
  return bridge::asyncBool(bridge_, kTags[Initialize], bridge::compact({{"appId", appId}}));
}

// Gives one wrapper per id until the entry is erased: a second call with "a" returns the first
// call's object and makes nothing new.
std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  const auto found = rewardedAds_.find(adId);
  if (found != rewardedAds_.end()) {
    return found->second.wrapper;
  }
  // The ad is given a plain pointer to this bridge, which must therefore outlive it.
  auto ad = std::make_shared<RewardedAd>(logger_, displayer_, this, adId);
  auto wrapper = std::make_shared<ads::GuardedFullScreenAd>(ad);
  // Both pointers lead to the same ad: the wrapper is what callers get, and `ad` is what `find`
  // returns for host events.
  rewardedAds_.emplace(adId, Entry<ads::IFullScreenAd, RewardedAd>{wrapper, ad});
  return wrapper;
}

// Erases the entry without telling the host. Later events for the id count as unknown, and a new
// `createRewardedAd` makes a fresh ad. Returns false when the id was not kept.
bool Bridge::destroyRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  return rewardedAds_.erase(adId) != 0;
}

bool Bridge::hasRewardedAd(const std::string& adId) const {
  return bridge::sendBool(bridge_, kTags[HasRewardedAd], adId);
}

// Returns nothing about success; that arrives as OnLoaded or OnFailedToLoad with the same id.
void Bridge::loadRewardedAd(const std::string& adId) const {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  bridge::sendVoid(bridge_, kTags[LoadRewardedAd], adId);
}

void Bridge::showRewardedAd(const std::string& adId) {
  logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
  bridge::sendVoid(bridge_, kTags[ShowRewardedAd], adId);
}

void Bridge::onLoaded(const std::string& adId) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  // An unknown id is ignored without an error line, as nothing waits on it.
  if (const auto ad = find(adId)) ad->onLoaded();
}

void Bridge::onFailedToLoad(const std::string& adId, const std::string& message) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = find(adId)) ad->onFailedToLoad(message);
}

// The event goes either to the ad or to the pending show, not to both, so this method reports one
// failure once.
void Bridge::onFailedToShow(const std::string& adId, const std::string& message) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = find(adId)) {
    ad->onFailedToShow(message);
  } else {
    // Like a close of an unknown id: the pending show must not wait for ever.
    ads::MediationManager::getInstance().endPendingShow(ads::AdResult::Failed);
  }
}

void Bridge::onClicked(const std::string& adId) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = find(adId)) ad->onClicked();
}

// For example, a close of "x" with `rewarded` true goes to the ad kept under "x"; if there is
// none, the pending show ends with the result that `rewardedByFlag(true)` gives.
void Bridge::onClosed(const std::string& adId, bool rewarded) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  if (const auto ad = find(adId)) {
    ad->onClosed(rewarded);
  } else {
    onMediationAdClosed(adId, rewarded);
  }
}

// The id plays no part: whichever show is pending is ended.
void Bridge::onMediationAdClosed(const std::string&, bool rewarded) {
  logger_.debug("%s: %s", __PRETTY_FUNCTION__, core::toString(rewarded).c_str());
  ads::MediationManager::getInstance().endPendingShow(ads::HostDrivenAd::rewardedByFlag(rewarded));
}

// Null for an unknown id. The shared pointer is returned by value, so the ad survives its own
// event even if handling it erases the entry.
std::shared_ptr<RewardedAd> Bridge::find(const std::string& adId) const {
  const auto found = rewardedAds_.find(adId);
  return found != rewardedAds_.end() ? found->second.ad : nullptr;
}

}  // namespace zo::vungle
