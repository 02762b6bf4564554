#pragma once

// The game's ads service as a test scripts it: banner calls recorded, a settable banner size, and
// shows that wait until the test answers them (or answer at once with a preset result), so that
// owners can be destroyed between a show and its result.

#include "ads/AdsManager.hpp"

#include <zo/core/LambdaAwaiter.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gametest {

class FakeAdsManager final : public AdsManager {
 public:
  struct Shows {
    /// When set, a show answers at once with it.
    std::optional<AdsShowResult> answer;
    /// Makes a show fail with an exception.
    bool throws = false;
    int count = 0;
    std::deque<std::function<void(AdsShowResult)>> pending;
  };

  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override {}
  bool isBannerAdLoaded() override { return false; }
  void showBannerAd() override;
  void hideBannerAd() override;
  void setBannerAdPosition(const engine::Vec2& position) override;
  engine::Size getBannerAdSize() const override { return bannerSize; }
  bool hasInterstitialAd() const override { return false; }
  void loadInterstitialAd() override {}
  zo::core::Task<AdsShowResult> showInterstitialAd() override { return show(interstitial); }
  bool hasRewardedAd() const override { return false; }
  void loadRewardedAd() override {}
  zo::core::Task<AdsShowResult> showRewardedAd() override { return show(rewarded); }

  /// Answers the oldest waiting show; false when none waits.
  bool answer(Shows& shows, AdsShowResult result);
  /// Answers every waiting show with Failed (so no flow is left waiting when a test ends).
  void settle();
  void fireBannerLoaded();

  Shows interstitial;
  Shows rewarded;
  engine::Size bannerSize;
  bool bannerVisible = false;
  engine::Vec2 bannerPosition;
  /// "show", "hide", "position x y", in order.
  std::vector<std::string> bannerCalls;

 private:
  static zo::core::Task<AdsShowResult> show(Shows& shows);
};

}  // namespace gametest
