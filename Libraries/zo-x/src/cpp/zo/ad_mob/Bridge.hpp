#pragma once

#include <zo/ad_mob/IBridge.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/HostAds.hpp>
#include <zo/bridge/Plugin.hpp>

#include <optional>
#include <string>
#include <utility>

namespace zo::ad_mob {

/// The AdMob bridge, "AdMobBridge" + verb; no event tags of its own. Its ads are made on the host
/// and driven by their per-ad tags ("AdMobBannerAd", "AdMobNativeAd", "AdMobAppOpenAd",
/// "AdMobInterstitialAd", "AdMobRewardedInterstitialAd", "AdMobRewardedAd"), guarded and kept by
/// id; `destroy()` destroys every kept ad, in ascending id order.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize() override;
  std::string getEmulatorTestDeviceHash() const override;
  void addTestDevice(const std::string& hash) override;
  void openTestSuite() override;
  std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
  std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                 const NativeAdLayout& layout) override;
  std::shared_ptr<ads::IFullScreenAd> createAppOpenAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedInterstitialAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

  /// The host's size for a code, in native pixels; nothing for a malformed reply.
  std::optional<std::pair<int, int>> getBannerAdSize(int sizeCode) const;
  /// The four full-screen creations: the kept ad of the id, or the host's new one.
  std::shared_ptr<ads::IFullScreenAd> createFullScreenAd(const std::string& createTag, const std::string& adId,
                                                         const std::string& prefix,
                                                         const ads::DefaultFullScreenAd::ResultParser& parser);
  /// Runs when a made ad is destroyed: "DestroyAd", and the id is forgotten.
  bool destroyAd(const std::string& adId);

 private:
  void destroyKeptObjects() override;

  std::string network_;
  ads::HostAds ads_;
};

}  // namespace zo::ad_mob
