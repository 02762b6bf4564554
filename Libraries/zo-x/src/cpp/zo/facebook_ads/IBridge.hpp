#pragma once

// The Facebook Audience Network plugin: the SDK's start, test devices, and ads made on the host
// by id.

#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>
#include <zo/facebook_ads/BannerAdSize.hpp>
#include <zo/facebook_ads/NativeAdLayout.hpp>

#include <memory>
#include <string>

namespace zo::facebook_ads {

class IBridge : public core::IPlugin {
 public:
  virtual core::Task<bool> initialize() = 0;
  virtual std::string getTestDeviceHash() const = 0;
  virtual void addTestDevice(const std::string& hash) = 0;
  virtual void clearTestDevices() = 0;
  /// As AdMob's: the kept ad of the id, an empty pointer on a kind mismatch or a refusal, else a
  /// new guarded ad.
  virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
  virtual std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                         const NativeAdLayout& layout) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

}  // namespace zo::facebook_ads
