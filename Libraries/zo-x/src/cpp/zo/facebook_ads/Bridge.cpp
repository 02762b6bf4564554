/*
 * Sets up the shared host-ads bridge with Facebook's tags, ad names and refusal texts. Starting
 * the SDK, adding test devices and creating ads are left to the base class, which gets the tags
 * for them through the constructor. Only reading the test-device hash and clearing the test
 * devices are sent from here, both with an empty message.
 */
#include <zo/facebook_ads/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::facebook_ads {
namespace {

// The verbs are the keys of `kTags`; a new one goes before `Count` and needs an entry there.
enum Verb : std::size_t {
  Initialize,
  GetTestDeviceHash,
  AddTestDevice,
  ClearTestDevices,
  GetBannerAdSize,
  CreateBannerAd,
  CreateNativeAd,
  CreateInterstitialAd,
  CreateRewardedAd,
  DestroyAd,
  Count
};
const core::TagTable<Verb> kTags{
    "FacebookAdsBridge",
    {
        {Initialize, "Initialize"},
        {GetTestDeviceHash, "GetTestDeviceHash"},
        {AddTestDevice, "AddTestDevice"},
        {ClearTestDevices, "ClearTestDevices"},
        {GetBannerAdSize, "GetBannerAdSize"},
        {CreateBannerAd, "CreateBannerAd"},
        {CreateNativeAd, "CreateNativeAd"},
        {CreateInterstitialAd, "CreateInterstitialAd"},
        {CreateRewardedAd, "CreateRewardedAd"},
        {DestroyAd, "DestroyAd"},
    },
};

// The banner and native lines have no full stop; the full-screen one has.
constexpr const char* kBannerRefused = "%s: There was an error when attempt to create an ad";
constexpr const char* kFullScreenRefused = "%s: There was an error when attempt to create an ad.";

}  // namespace

// Both braced lists are positional and hold plain texts, so a swapped pair would still compile.
// The first leaves out `GetTestDeviceHash` and `ClearTestDevices`, which this class sends itself.
// The second names the ad kinds as banner, native, interstitial and rewarded, the same order as
// the creation tags, and ends with the two refusal texts.
Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : HostAdsBridge(bridge, logger, destroyer, "facebook_ads",
                    {kTags[Initialize], kTags[AddTestDevice], kTags[GetBannerAdSize], kTags[CreateBannerAd],
                     kTags[CreateNativeAd], kTags[CreateInterstitialAd], kTags[CreateRewardedAd], kTags[DestroyAd]},
                    {"FacebookBannerAd", "FacebookNativeAd", "FacebookInterstitialAd", "FacebookRewardedAd",
                     kBannerRefused, kFullScreenRefused}) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

std::string Bridge::getTestDeviceHash() const { return bridge::sendText(bridge_, kTags[GetTestDeviceHash], ""); }

void Bridge::clearTestDevices() { bridge::sendVoid(bridge_, kTags[ClearTestDevices], ""); }

}  // namespace zo::facebook_ads
