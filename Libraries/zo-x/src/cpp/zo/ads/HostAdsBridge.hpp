#pragma once

#include <zo/ads/HostAds.hpp>
#include <zo/ads/HostDrivenAd.hpp>
#include <zo/bridge/Calls.hpp>
#include <zo/bridge/Plugin.hpp>
#include <zo/core/ILogger.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zo::ads {

/// The bridges whose every ad is made on the host and kept by id (AdMob, Facebook Audience
/// Network): the operations they share, over `HostAds`. The SDK's start and a test device, banner
/// and native ads, interstitials (every close completes) and rewarded ads (a close of "true" earns
/// the reward); `destroy()` destroys every kept ad, in ascending id order, before the plugin goes.
/// A bridge names its tags, its per-ad prefixes and its refused-creation lines, and adds its own
/// operations.
template <class Interface, class BannerAdSize>
class HostAdsBridge : public bridge::Plugin<Interface> {
 public:
  using Destroyer = typename bridge::Plugin<Interface>::Destroyer;

  /// The bridge's tags that these operations send.
  struct Tags {
    std::string initialize;
    std::string addTestDevice;
    std::string getBannerAdSize;
    std::string createBannerAd;
    std::string createNativeAd;
    std::string createInterstitialAd;
    std::string createRewardedAd;
    std::string destroyAd;
  };
  /// The per-ad tag prefixes of the four kinds of ad, and the error lines of a refused creation
  /// ("%s: ..."), for banners (and native ads) and for full-screen ads.
  struct Ads {
    std::string bannerPrefix;
    std::string nativePrefix;
    std::string interstitialPrefix;
    std::string rewardedPrefix;
    const char* bannerRefused;
    const char* fullScreenRefused;
  };

  void destroy() override {
    this->logger_.debug("%s", __PRETTY_FUNCTION__);
    bridge::Plugin<Interface>::destroy();
  }

  /// True when the host reports the SDK ready.
  core::Task<bool> initialize() override { return bridge::asyncBool(this->bridge_, tags_.initialize, ""); }

  void addTestDevice(const std::string& hash) override { bridge::sendVoid(this->bridge_, tags_.addTestDevice, hash); }

  std::shared_ptr<IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override {
    return ads_.banner(__PRETTY_FUNCTION__, {tags_.createBannerAd, kinds_.bannerPrefix, kinds_.bannerRefused}, adId,
                       static_cast<int>(size));
  }

  std::shared_ptr<IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                            const HostAds::NativeAdLayout& layout) override {
    return ads_.nativeAd(__PRETTY_FUNCTION__, {tags_.createNativeAd, kinds_.nativePrefix, kinds_.bannerRefused}, adId,
                         layoutName, layout);
  }

  std::shared_ptr<IFullScreenAd> createInterstitialAd(const std::string& adId) override {
    return createFullScreenAd(tags_.createInterstitialAd, adId, kinds_.interstitialPrefix, &HostDrivenAd::anyCompleted);
  }

  std::shared_ptr<IFullScreenAd> createRewardedAd(const std::string& adId) override {
    return createFullScreenAd(tags_.createRewardedAd, adId, kinds_.rewardedPrefix, &HostDrivenAd::rewardedByText);
  }

  /// The host's size for a code, in native pixels; nothing for a malformed reply.
  std::optional<std::pair<int, int>> getBannerAdSize(int sizeCode) const {
    return ads_.bannerSize(__PRETTY_FUNCTION__, sizeCode);
  }

  /// A full-screen creation: the kept ad of the id, or the host's new one.
  std::shared_ptr<IFullScreenAd> createFullScreenAd(const std::string& createTag, const std::string& adId,
                                                    const std::string& prefix,
                                                    const DefaultFullScreenAd::ResultParser& parser) {
    return ads_.fullScreen(__PRETTY_FUNCTION__, {createTag, prefix, kinds_.fullScreenRefused}, adId, parser);
  }

  /// Runs when a made ad is destroyed: "DestroyAd", and the id is forgotten.
  bool destroyAd(const std::string& adId) {
    this->logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
    return ads_.destroy(__PRETTY_FUNCTION__, adId);
  }

 protected:
  HostAdsBridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer, std::string network,
                Tags tags, Ads kinds)
      : bridge::Plugin<Interface>(bridge, logger, destroyer),
        network_(std::move(network)),
        tags_(std::move(tags)),
        kinds_(std::move(kinds)),
        ads_(bridge, logger, network_, tags_.getBannerAdSize, tags_.destroyAd,
             [this](const std::string& adId) { destroyAd(adId); }) {}

 private:
  void destroyKeptObjects() override { ads_.destroyAll(); }

  std::string network_;
  Tags tags_;
  Ads kinds_;
  HostAds ads_;
};

}  // namespace zo::ads
