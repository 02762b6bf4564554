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
  const auto code = static_cast<int>(size);
  logger_.debug("%s: id = %s size = %d", __PRETTY_FUNCTION__, adId.c_str(), code);
  if (auto kept = ads_.find<ads::IBannerAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{__PRETTY_FUNCTION__, kBannerRefused, kTags[CreateBannerAd],
                                      bridge::compact({{"adId", adId}, {"adSize", code}}), "FacebookBannerAd"};
  return ads_.createBanner(request, adId, code, [this, adId] { destroyAd(adId); });
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (auto kept = ads_.find<ads::IBannerAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{
      __PRETTY_FUNCTION__, kBannerRefused, kTags[CreateNativeAd],
      bridge::compact({{"adId", adId}, {"identifiers", layout}, {"layoutName", layoutName}}), "FacebookNativeAd"};
  return ads_.createBanner(request, adId, std::nullopt, [this, adId] { destroyAd(adId); });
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
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  if (auto kept = ads_.find<ads::IFullScreenAd>(adId)) {
    return *kept;
  }
  const ads::HostAds::Request request{__PRETTY_FUNCTION__, kFullScreenRefused, createTag,
                                      adId, prefix};
  return ads_.createFullScreen(request, adId, parser, [this, adId] { destroyAd(adId); });
}

bool Bridge::destroyAd(const std::string& adId) {
  logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
  return ads_.destroy(__PRETTY_FUNCTION__, adId);
}

void Bridge::destroyKeptObjects() {
  ads_.destroyAll();
}

}  // namespace zo::facebook_ads
