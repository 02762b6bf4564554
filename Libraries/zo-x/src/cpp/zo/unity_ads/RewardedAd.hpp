#pragma once

#include <zo/unity_ads/PlacementAd.hpp>

namespace zo::unity_ads {

/// A rewarded placement: a close completes the show when the reward was earned, else it is a
/// close without reward.
class RewardedAd final : public PlacementAd {
 public:
  RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
             const std::string& adId);

  void onClosed(bool rewarded) override;
};

}  // namespace zo::unity_ads
