#pragma once

#include <zo/ad_mob/IBridge.hpp>
#include <zo/ads/HostAdsBridge.hpp>

#include <string>

namespace zo::ad_mob {

/// The AdMob bridge, "AdMobBridge" + verb; no event tags of its own. Its ads are made on the host
/// and driven by their per-ad tags ("AdMobBannerAd", "AdMobNativeAd", "AdMobAppOpenAd",
/// "AdMobInterstitialAd", "AdMobRewardedInterstitialAd", "AdMobRewardedAd"), guarded and kept by
/// id; `destroy()` destroys every kept ad, in ascending id order. What it shares with Facebook
/// Audience Network is `HostAdsBridge`'s; its own are the test suite, the emulator's test-device
/// hash and the app-open and rewarded-interstitial ads.
class Bridge final : public ads::HostAdsBridge<IBridge, BannerAdSize> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  std::string getEmulatorTestDeviceHash() const override;
  void openTestSuite() override;
  std::shared_ptr<ads::IFullScreenAd> createAppOpenAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedInterstitialAd(const std::string& adId) override;
};

}  // namespace zo::ad_mob
