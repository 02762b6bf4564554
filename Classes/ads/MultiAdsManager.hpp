#pragma once

#include "ads/AdsManager.hpp"

#include <zo/ads/AdResult.hpp>

#include <functional>
#include <memory>
#include <string>

class AnalyticsManager;

namespace zo::ads {
class IFullScreenAd;
}
namespace zo::services {
class IAdsManager;
}

/// The game's ads service over the library's ads manager, made from the text of
/// "json/ads_config_android.json". Until that manager has initialised, banner calls are ignored
/// and shows answer NotReady at once; from then on calls are forwarded and show results
/// converted. The banner is placed by the middle of its top edge, its loads are told to the
/// observers, and every ad click is reported as the conversion "conversion_clicked_ad".
class MultiAdsManager final : public AdsManager, public std::enable_shared_from_this<MultiAdsManager> {
 public:
  static constexpr const char* TAG = "MultiAdsManager";
  static constexpr const char* ConfigFile = "json/ads_config_android.json";

  /// Makes the library's ads manager from the configuration text and initialises it.
  using Factory = std::function<zo::core::Task<std::shared_ptr<zo::services::IAdsManager>>(std::string configuration)>;

  explicit MultiAdsManager(std::shared_ptr<AnalyticsManager> analytics);
  /// With another ads-manager factory (tests).
  MultiAdsManager(std::shared_ptr<AnalyticsManager> analytics, Factory factory);

  /// Starts the ad layer without waiting for it and completes. The ad layer's failure (a
  /// configuration the library refuses) is logged and leaves the service not ready.
  zo::core::Task<void> initialize() override;
  void destroy() override {}
  bool isReady() const { return manager_ != nullptr; }

  bool isBannerAdLoaded() override;
  void showBannerAd() override;
  void hideBannerAd() override;
  void setBannerAdPosition(const engine::Vec2& position) override;
  engine::Size getBannerAdSize() const override;
  bool hasInterstitialAd() const override;
  /// Starts the ad's load, detached.
  void loadInterstitialAd() override;
  zo::core::Task<AdsShowResult> showInterstitialAd() override;
  bool hasRewardedAd() const override;
  void loadRewardedAd() override;
  zo::core::Task<AdsShowResult> showRewardedAd() override;

  /// 2 -> Completed; 3, 4 -> NotReady; 5, 6, 7 -> Unavailable; anything else -> Failed.
  static AdsShowResult convert(zo::ads::AdResult result);

  /// The ads manager made by the default factory.
  static zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> makeDefaultManager(std::string configuration);

 private:
  static zo::core::Task<void> startAdLayer(std::weak_ptr<MultiAdsManager> self, Factory factory,
                                           std::string configuration);
  void becomeReady(std::shared_ptr<zo::services::IAdsManager> manager);
  zo::core::Task<AdsShowResult> show(std::shared_ptr<zo::ads::IFullScreenAd> ad);

  std::shared_ptr<zo::services::IAdsManager> manager_;
  std::shared_ptr<AnalyticsManager> analytics_;
  Factory factory_;
};
