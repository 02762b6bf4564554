#include <zo/facebook_ads/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::facebook_ads {
namespace {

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
const core::TagTable<Verb> kTags{"FacebookAdsBridge", {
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
}};

// The banner and native lines have no full stop; the full-screen one has.
constexpr const char* kBannerRefused = "%s: There was an error when attempt to create an ad";
constexpr const char* kFullScreenRefused = "%s: There was an error when attempt to create an ad.";

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer),
      network_("facebook_ads"),
      ads_(bridge, logger, network_, kTags[GetBannerAdSize], kTags[DestroyAd],
           [this](const std::string& adId) { destroyAd(adId); }) {
  logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::destroy() {
  logger_.debug("%s", __PRETTY_FUNCTION__);
  Plugin::destroy();
}

core::Task<bool> Bridge::initialize() {
  return bridge::asyncBool(bridge_, kTags[Initialize], "");
}

std::string Bridge::getTestDeviceHash() const {
  return bridge::sendText(bridge_, kTags[GetTestDeviceHash], "");
}

void Bridge::addTestDevice(const std::string& hash) {
  bridge::sendVoid(bridge_, kTags[AddTestDevice], hash);
}

void Bridge::clearTestDevices() {
  bridge::sendVoid(bridge_, kTags[ClearTestDevices], "");
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
  return ads_.banner(__PRETTY_FUNCTION__, {kTags[CreateBannerAd], "FacebookBannerAd", kBannerRefused}, adId,
                     static_cast<int>(size));
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
  return ads_.nativeAd(__PRETTY_FUNCTION__, {kTags[CreateNativeAd], "FacebookNativeAd", kBannerRefused}, adId,
                       layoutName, layout);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateInterstitialAd], adId, "FacebookInterstitialAd",
                            &ads::HostDrivenAd::anyCompleted);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateRewardedAd], adId, "FacebookRewardedAd", &ads::HostDrivenAd::rewardedByText);
}

std::optional<std::pair<int, int>> Bridge::getBannerAdSize(int sizeCode) const {
  return ads_.bannerSize(__PRETTY_FUNCTION__, sizeCode);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createFullScreenAd(const std::string& createTag, const std::string& adId,
                                                               const std::string& prefix,
                                                               const ads::DefaultFullScreenAd::ResultParser& parser) {
  return ads_.fullScreen(__PRETTY_FUNCTION__, {createTag, prefix, kFullScreenRefused}, adId, parser);
}

bool Bridge::destroyAd(const std::string& adId) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  return ads_.destroy(__PRETTY_FUNCTION__, adId);
}

void Bridge::destroyKeptObjects() {
  ads_.destroyAll();
}

}  // namespace zo::facebook_ads
