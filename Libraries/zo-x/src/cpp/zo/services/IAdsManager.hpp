#pragma once

#include <zo/ads/IBannerAd.hpp>
#include <zo/ads/IFullScreenAd.hpp>

#include <memory>
#include <string>

namespace zo::services {

/// The one object through which the game reaches advertising: one ad per format, handed out
/// before any network is ready, and test-device requests passed on to the networks.
class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  virtual void addTestDevice(const std::string& hash) = 0;
  virtual void openTestSuite() = 0;
  /// Each getter returns the same object on every call.
  virtual std::shared_ptr<ads::IBannerAd> getBannerAd() const = 0;
  virtual std::shared_ptr<ads::IBannerAd> getRectangleAd() const = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> getAppOpenAd() const = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> getInterstitialAd() const = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> getRewardedInterstitialAd() const = 0;
  virtual std::shared_ptr<ads::IFullScreenAd> getRewardedAd() const = 0;
};

}  // namespace zo::services
