#pragma once

// The AdMob plugin: the SDK's start, test devices and test suite, and ads made on the host by id.

#include <zo/ad_mob/BannerAdSize.hpp>
#include <zo/ad_mob/NativeAdLayout.hpp>
#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <memory>
#include <string>

namespace zo::ad_mob {

class IBridge : public core::IPlugin {
 public:
  /// True when the host reports the SDK ready.
  virtual core::Task<bool> initialize() = 0;
  virtual std::string getEmulatorTestDeviceHash() const = 0;
  virtual void addTestDevice(const std::string& hash) = 0;
  virtual void openTestSuite() = 0;
  /// Each create answers the ad kept under the id (no host call), an empty pointer when the id
  /// holds another kind or the host refuses, else a new guarded ad.
  virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
  virtual std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                         const NativeAdLayout& layout) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createAppOpenAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedInterstitialAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

}  // namespace zo::ad_mob
