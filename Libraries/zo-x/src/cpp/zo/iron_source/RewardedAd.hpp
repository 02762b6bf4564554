#pragma once

#include <zo/ads/BridgeDrivenAd.hpp>

#include <string>

namespace zo::iron_source {

class Bridge;

/// The bridge's one rewarded ad. The host loads rewarded ads by itself: a load only asks whether
/// one is available ("HasRewardedAd"), and its answer is the load's result. Shows go through the
/// shared displayer; the bridge's event handlers drive it.
class RewardedAd final : public ads::BridgeDrivenAd {
 public:
  RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* bridge,
             const std::string& adId);

  void destroy() override;
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  /// Tells the observers only: the ad is loaded when the host answers "HasRewardedAd" so.
  void onLoaded();
  void onFailedToShow(std::int32_t code, const std::string& message);
  void onClicked();
  void onClosed(bool rewarded);

 private:
  Bridge* bridge_;
};

}  // namespace zo::iron_source
