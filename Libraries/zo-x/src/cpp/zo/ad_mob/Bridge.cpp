#include <zo/ad_mob/Bridge.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/core/TagTable.hpp>

namespace zo::ad_mob {
namespace {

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
const core::TagTable<Verb> kTags{"AdMobBridge", {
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
}};

constexpr const char* kRefused = "%s: There was an error when attempt to create an ad.";

// The ads the bridge makes: creation tag, per-ad prefix, refused-creation line.
ads::HostAds::Kind kind(Verb create, const char* prefix) {
  return {kTags[create], prefix, kRefused};
}

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer),
      network_("ad_mob"),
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

std::string Bridge::getEmulatorTestDeviceHash() const {
  return bridge::sendText(bridge_, kTags[GetEmulatorTestDeviceHash], "");
}

void Bridge::addTestDevice(const std::string& hash) {
  bridge::sendVoid(bridge_, kTags[AddTestDevice], hash);
}

void Bridge::openTestSuite() {
  bridge::sendVoid(bridge_, kTags[OpenTestSuite], "");
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
  return ads_.banner(__PRETTY_FUNCTION__, kind(CreateBannerAd, "AdMobBannerAd"), adId, static_cast<int>(size));
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
  return ads_.nativeAd(__PRETTY_FUNCTION__, kind(CreateNativeAd, "AdMobNativeAd"), adId, layoutName, layout);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createAppOpenAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateAppOpenAd], adId, "AdMobAppOpenAd", &ads::HostDrivenAd::anyCompleted);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateInterstitialAd], adId, "AdMobInterstitialAd", &ads::HostDrivenAd::anyCompleted);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedInterstitialAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateRewardedInterstitialAd], adId, "AdMobRewardedInterstitialAd",
                            &ads::HostDrivenAd::rewardedByText);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
  return createFullScreenAd(kTags[CreateRewardedAd], adId, "AdMobRewardedAd", &ads::HostDrivenAd::rewardedByText);
}

std::optional<std::pair<int, int>> Bridge::getBannerAdSize(int sizeCode) const {
  return ads_.bannerSize(__PRETTY_FUNCTION__, sizeCode);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createFullScreenAd(const std::string& createTag, const std::string& adId,
                                                               const std::string& prefix,
                                                               const ads::DefaultFullScreenAd::ResultParser& parser) {
  return ads_.fullScreen(__PRETTY_FUNCTION__, {createTag, prefix, kRefused}, adId, parser);
}

bool Bridge::destroyAd(const std::string& adId) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  return ads_.destroy(__PRETTY_FUNCTION__, adId);
}

void Bridge::destroyKeptObjects() {
  ads_.destroyAll();
}

}  // namespace zo::ad_mob
