#pragma once

#include <zo/ads/AdResult.hpp>
#include <zo/ads/HostAds.hpp>
#include <zo/bridge/Plugin.hpp>
#include <zo/iron_source/IBridge.hpp>
#include <zo/iron_source/InterstitialAd.hpp>
#include <zo/iron_source/RewardedAd.hpp>

#include <optional>
#include <string>
#include <utility>

namespace zo::iron_source {

/// The ironSource bridge, "IronSourceBridge" + verb, with nine event tags. It keeps at most one
/// ad of each kind, whatever ids are asked for: the banner (made on the host, per-ad tags
/// "IronSourceBannerAd"), the interstitial and the rewarded ad (made here; their load, show and
/// events use the bridge's tags). A close event while no ad of its kind is held ends the pending
/// show of the shared displayer. `destroy()` destroys no ads.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize(const std::string& appKey) override;
  std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
  std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

  std::optional<std::pair<int, int>> getBannerAdSize(int sizeCode) const;
  bool destroyBannerAd(const std::string& adId);
  bool destroyInterstitialAd(const std::string& adId);
  bool destroyRewardedAd(const std::string& adId);
  bool hasInterstitialAd() const;
  bool hasRewardedAd() const;
  void loadInterstitialAd();
  void showInterstitialAd(const std::string& adId);
  void showRewardedAd(const std::string& adId);

  void onInterstitialAdLoaded();
  void onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message);
  void onInterstitialAdFailedToShow(std::int32_t code, const std::string& message);
  void onInterstitialAdClicked();
  void onInterstitialAdClosed();
  void onRewardedAdLoaded();
  void onRewardedAdFailedToShow(std::int32_t code, const std::string& message);
  void onRewardedAdClicked();
  void onRewardedAdClosed(bool rewarded);
  /// Ends the pending show of the shared displayer, if any, with `result`.
  void onMediationAdClosed(ads::AdResult result);

 private:
  std::string network_;
  ads::HostAds banner_;
  std::shared_ptr<InterstitialAd> interstitialAd_;
  std::shared_ptr<ads::IFullScreenAd> interstitialWrapper_;
  std::shared_ptr<RewardedAd> rewardedAd_;
  std::shared_ptr<ads::IFullScreenAd> rewardedWrapper_;
  std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer_;
};

}  // namespace zo::iron_source
