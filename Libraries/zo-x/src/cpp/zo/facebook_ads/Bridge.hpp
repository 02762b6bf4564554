#pragma once

#include <zo/ads/HostAdsBridge.hpp>
#include <zo/facebook_ads/IBridge.hpp>

#include <string>

namespace zo::facebook_ads {

/// The Facebook Audience Network bridge, "FacebookAdsBridge" + verb; no event tags of its own. As
/// AdMob's (`HostAdsBridge`): ads made on the host, driven by their per-ad tags
/// ("FacebookBannerAd", "FacebookNativeAd", "FacebookInterstitialAd", "FacebookRewardedAd"),
/// guarded and kept by id. Its own are the test-device hash and clearing the test devices, and the
/// refused-creation line of banners and native ads, which has no full stop.
class Bridge final : public ads::HostAdsBridge<IBridge, BannerAdSize> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  std::string getTestDeviceHash() const override;
  void clearTestDevices() override;
};

}  // namespace zo::facebook_ads
