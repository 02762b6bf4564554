#pragma once

// The Unity Ads plugin: the SDK's start and debug mode, banners on per-ad tags, and interstitial
// and rewarded placements reached through the bridge's own tags.

#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>
#include <zo/unity_ads/BannerAdSize.hpp>

#include <memory>
#include <string>

namespace zo::unity_ads {

class IBridge : public core::IPlugin {
 public:
  virtual core::Task<bool> initialize(const std::string& gameId, bool testModeEnabled) = 0;
  virtual void setDebugModeEnabled(bool enabled) = 0;
  /// The banner kept under the id, or a new guarded one; empty when refused.
  virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
  /// The placement kept under the id when it is of the kind asked for, a new guarded one for a
  /// new id; empty (with an error line) when the id names a placement of the other kind.
  virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

}  // namespace zo::unity_ads
