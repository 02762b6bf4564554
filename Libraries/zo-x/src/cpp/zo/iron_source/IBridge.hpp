#pragma once

// The ironSource plugin: the SDK's start with the app key, one banner on per-ad tags, and one
// interstitial and one rewarded ad reached through the bridge's own tags.

#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>
#include <zo/iron_source/BannerAdSize.hpp>

#include <memory>
#include <string>

namespace zo::iron_source {

class IBridge : public core::IPlugin {
 public:
  /// The app key is a secret: it goes to the host and is never logged.
  virtual core::Task<bool> initialize(const std::string& appKey) = 0;
  /// The one banner, whatever id and size are asked for once it exists; empty when refused.
  virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
  /// The one interstitial (rewarded ad), whatever id is asked for once it exists; never empty.
  virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

}  // namespace zo::iron_source
