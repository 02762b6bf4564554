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

}  // namespace

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : Plugin(bridge, logger, destroyer),
      network_("ad_mob"),
      ads_(bridge, logger, network_, kTags[GetBannerAdSize], kTags[DestroyAd]) {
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
  const auto code = static_cast<int>(size);
  logger_.debug("%s: id = %s size = %d", __PRETTY_FUNCTION__, adId.c_str(), code);
  if (auto kept = ads_.find<ads::IBannerAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{__PRETTY_FUNCTION__, kRefused, kTags[CreateBannerAd],
                                      bridge::compact({{"adId", adId}, {"adSize", code}}), "AdMobBannerAd"};
  return ads_.createBanner(request, adId, code, [this, adId] { destroyAd(adId); });
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (auto kept = ads_.find<ads::IBannerAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{
      __PRETTY_FUNCTION__, kRefused, kTags[CreateNativeAd],
      bridge::compact({{"adId", adId}, {"identifiers", layout}, {"layoutName", layoutName}}), "AdMobNativeAd"};
  return ads_.createBanner(request, adId, std::nullopt, [this, adId] { destroyAd(adId); });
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
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (auto kept = ads_.find<ads::IFullScreenAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{__PRETTY_FUNCTION__, kRefused, createTag, adId,
                                      prefix};
  return ads_.createFullScreen(request, adId, parser, [this, adId] { destroyAd(adId); });
}

bool Bridge::destroyAd(const std::string& adId) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  return ads_.destroy(__PRETTY_FUNCTION__, adId);
}

void Bridge::destroyKeptObjects() {
  ads_.destroyAll();
}

}  // namespace zo::ad_mob
