#pragma once

#include <zo/unity_ads/PlacementAd.hpp>

namespace zo::unity_ads {

/// An interstitial placement: every close completes the show.
class InterstitialAd final : public PlacementAd {
 public:
  InterstitialAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer,
                 Bridge* owner, const std::string& adId);

  /// The flag is not read.
  void onClosed(bool rewarded) override;
};

}  // namespace zo::unity_ads
