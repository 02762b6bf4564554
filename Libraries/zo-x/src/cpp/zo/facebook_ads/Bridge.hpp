#pragma once

#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/HostAds.hpp>
#include <zo/bridge/Plugin.hpp>
#include <zo/facebook_ads/IBridge.hpp>

#include <optional>
#include <string>
#include <utility>

namespace zo::facebook_ads {

/// The Facebook Audience Network bridge, "FacebookAdsBridge" + verb; no event tags of its own. As
/// AdMob's: ads made on the host, driven by their per-ad tags ("FacebookBannerAd",
/// "FacebookNativeAd", "FacebookInterstitialAd", "FacebookRewardedAd"), guarded and kept by id.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize() override;
  std::string getTestDeviceHash() const override;
  void addTestDevice(const std::string& hash) override;
  void clearTestDevices() override;
  std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
  std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                 const NativeAdLayout& layout) override;
  std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

  std::optional<std::pair<int, int>> getBannerAdSize(int sizeCode) const;
  std::shared_ptr<ads::IFullScreenAd> createFullScreenAd(const std::string& createTag, const std::string& adId,
                                                         const std::string& prefix,
                                                         const ads::DefaultFullScreenAd::ResultParser& parser);
  bool destroyAd(const std::string& adId);

 private:
  void destroyKeptObjects() override;

  std::string network_;
  ads::HostAds ads_;
};

}  // namespace zo::facebook_ads
