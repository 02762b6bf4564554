#pragma once

#include <zo/app_lovin/IBridge.hpp>
#include <zo/app_lovin/RewardedAd.hpp>
#include <zo/bridge/Plugin.hpp>

#include <string>

namespace zo::app_lovin {

/// The AppLovin bridge, "AppLovinBridge" + verb, with eight event tags; no ids travel. It holds at
/// most one rewarded ad; rewarded events while it holds none are dropped, and the four
/// interstitial events are only logged. `destroy()` destroys no ad.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize(const std::string& key) override;
  void setVerboseLogging(bool enabled) override;
  void setMuted(bool muted) override;
  std::shared_ptr<ads::IFullScreenAd> createRewardedAd() override;

  bool hasInterstitialAd() const;
  void loadInterstitialAd();
  void showInterstitialAd();
  bool destroyRewardedAd();
  bool hasRewardedAd() const;
  void loadRewardedAd();
  void showRewardedAd();

  void onInterstitialAdLoaded();
  void onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message);
  void onInterstitialAdClicked();
  void onInterstitialAdClosed();
  void onRewardedAdLoaded();
  void onRewardedAdFailedToLoad(std::int32_t code, const std::string& message);
  void onRewardedAdClicked();
  void onRewardedAdClosed(bool rewarded);

 private:
  std::string network_;
  RewardedAd* rewardedAd_ = nullptr;
  std::shared_ptr<ads::IFullScreenAd> sharedRewardedAd_;
  std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer_;
};

}  // namespace zo::app_lovin
