#pragma once

// The game's ads service: the banner (shown, hidden, placed in engine points by the middle of its
// top edge, its size), interstitial and rewarded shows as lazily started tasks, and the observers
// told when the banner has loaded. Screens and dialogs keep a copy of the service's shared
// pointer from the service locator.

#include "ads/AdsManagerObserver.hpp"
#include "ads/AdsShowResult.hpp"

#include <zo/core/IService.hpp>
#include <zo/core/ObserverManager.hpp>
#include <zo/core/Task.hpp>

#include <engine/Size.hpp>
#include <engine/Vec2.hpp>

class AdsManager : public zo::core::IService, public zo::core::ObserverManager<AdsManagerObserver> {
 public:
  ~AdsManager() override = default;

  virtual bool isBannerAdLoaded() = 0;
  virtual void showBannerAd() = 0;
  virtual void hideBannerAd() = 0;
  virtual void setBannerAdPosition(const engine::Vec2& position) = 0;
  /// Zero while the ad layer is not ready.
  virtual engine::Size getBannerAdSize() const = 0;
  virtual bool hasInterstitialAd() const = 0;
  virtual void loadInterstitialAd() = 0;
  virtual zo::core::Task<AdsShowResult> showInterstitialAd() = 0;
  virtual bool hasRewardedAd() const = 0;
  virtual void loadRewardedAd() = 0;
  virtual zo::core::Task<AdsShowResult> showRewardedAd() = 0;
};
