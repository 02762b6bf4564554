#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/ICapper.hpp>
#include <zo/core/Task.hpp>
#include <zo/services/IAdsManager.hpp>
#include <zo/services/LazyBannerAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>
#include <zo/services/config/AdsConfig.hpp>

#include <map>
#include <memory>
#include <string>

namespace zo::services {

/// The ads manager built from the configuration text. It holds one lazy ad per format from the
/// start; `initialize()` starts the networks in order and then, format by format (banner, rect,
/// app-open, interstitial, rewarded-interstitial, rewarded), builds each configured format's ad
/// and hands it to its lazy ad. The four full-screen lazy ads share one 0.1 s show capper.
class DefaultAdsManager final : public IAdsManager {
 public:
  /// How long every full-screen format waits after any full-screen show.
  static constexpr float ShowInterval = 0.1f;

  /// Parses the configuration; a bad one fails here (the JSON library's error), before anything is
  /// made. Sends nothing to the host.
  explicit DefaultAdsManager(const std::string& configuration);

  /// Completes with true once every format is handled. An error of the network phase ends it and
  /// leaves every lazy ad without an ad; an error while one format's ad is built is logged and that
  /// format gets the null ad of its kind. A second call completes with false at once and does
  /// nothing.
  core::Task<bool> initialize();

  void addTestDevice(const std::string& hash) override;
  /// The first AdMob network's test suite; nothing without one.
  void openTestSuite() override;
  std::shared_ptr<ads::IBannerAd> getBannerAd() const override;
  std::shared_ptr<ads::IBannerAd> getRectangleAd() const override;
  std::shared_ptr<ads::IFullScreenAd> getAppOpenAd() const override;
  std::shared_ptr<ads::IFullScreenAd> getInterstitialAd() const override;
  std::shared_ptr<ads::IFullScreenAd> getRewardedInterstitialAd() const override;
  std::shared_ptr<ads::IFullScreenAd> getRewardedAd() const override;

 private:
  void initializeBannerAd(ads::AdFormat format);
  void initializeFullScreenAd(ads::AdFormat format);

  std::shared_ptr<AdsConfig> config_;
  std::shared_ptr<ads::ICapper> showCapper_;
  std::map<ads::AdFormat, std::shared_ptr<LazyBannerAd>> bannerAds_;
  std::map<ads::AdFormat, std::shared_ptr<LazyFullScreenAd>> fullScreenAds_;
  bool initializing_ = false;
};

}  // namespace zo::services
