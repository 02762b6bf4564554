/*
 * Gives the shared ad bridge its AdMob tags and names, and adds the calls that only AdMob has. The
 * constructor hands the common verbs to the base, which works with them from then on; the methods
 * below send the remaining verbs themselves or pass them to the base's full-screen creation.
 */
#include <zo/ad_mob/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::ad_mob {
namespace {

// The values run from 0 without gaps, so `Count`, kept last, equals the number of verbs; a new
// verb goes before it and needs its row in `kTags`.
enum Verb : std::size_t {
  Initialize,
  GetEmulatorTestDeviceHash,
  AddTestDevice,
  GetBannerAdSize,
  OpenTestSuite,
  CreateBannerAd,
  CreateNativeAd,
  CreateAppOpenAd,
  CreateInterstitialAd,
  CreateRewardedInterstitialAd,
  CreateRewardedAd,
  DestroyAd,
  Count
};
const core::TagTable<Verb> kTags{
    "AdMobBridge",
    {
        {Initialize, "Initialize"},
        {GetEmulatorTestDeviceHash, "GetEmulatorTestDeviceHash"},
        {AddTestDevice, "AddTestDevice"},
        {GetBannerAdSize, "GetBannerAdSize"},
        {OpenTestSuite, "OpenTestSuite"},
        {CreateBannerAd, "CreateBannerAd"},
        {CreateNativeAd, "CreateNativeAd"},
        {CreateAppOpenAd, "CreateAppOpenAd"},
        {CreateInterstitialAd, "CreateInterstitialAd"},
        {CreateRewardedInterstitialAd, "CreateRewardedInterstitialAd"},
        {CreateRewardedAd, "CreateRewardedAd"},
        {DestroyAd, "DestroyAd"},
    },
};

constexpr const char* kRefused = "%s: There was an error when attempt to create an ad.";

}  // namespace

// Both brace lists are matched by position, so their order must follow the base's. The four verbs
// missing from the first list are the ones this class uses in its own methods.
Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : HostAdsBridge(bridge, logger, destroyer, "ad_mob",
                    {kTags[Initialize], kTags[AddTestDevice], kTags[GetBannerAdSize], kTags[CreateBannerAd],
                     kTags[CreateNativeAd], kTags[CreateInterstitialAd], kTags[CreateRewardedAd], kTags[DestroyAd]},
                    {"AdMobBannerAd", "AdMobNativeAd", "AdMobInterstitialAd", "AdMobRewardedAd", kRefused, kRefused}) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

std::string Bridge::getEmulatorTestDeviceHash() const {
  return bridge::sendText(bridge_, kTags[GetEmulatorTestDeviceHash], "");
}

void Bridge::openTestSuite() { bridge::sendVoid(bridge_, kTags[OpenTestSuite], ""); }

// The tag asks the host for the ad, the name is the ad's own tag, and the function passed last is
// the part that differs by ad kind: `anyCompleted` here, `rewardedByText` for the rewarded
// interstitial.
std::shared_ptr<ads::IFullScreenAd> Bridge::createAppOpenAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateAppOpenAd], adId, "AdMobAppOpenAd", &ads::HostDrivenAd::anyCompleted);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedInterstitialAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateRewardedInterstitialAd], adId, "AdMobRewardedInterstitialAd",
                            &ads::HostDrivenAd::rewardedByText);
}

}  // namespace zo::ad_mob
