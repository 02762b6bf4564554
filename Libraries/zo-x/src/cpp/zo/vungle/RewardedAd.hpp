#pragma once

#include <zo/ads/BridgeDrivenAd.hpp>

#include <string>

namespace zo::vungle {

class Bridge;

/// A rewarded placement: loads on its own loader until the host's loaded or failed event of its
/// id, shows on the shared displayer. Observers hear `onLoaded` and `onClicked` only (no load
/// result record).
class RewardedAd final : public ads::BridgeDrivenAd {
 public:
  RewardedAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
             const std::string& adId);

  void destroy() override;
  /// Asks the host each time ("HasRewardedAd").
  bool isLoaded() const override;
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  void onLoaded();
  void onFailedToLoad(const std::string& message);
  void onFailedToShow(const std::string& message);
  void onClicked();
  void onClosed(bool rewarded);

 private:
  Bridge* owner_;
};

}  // namespace zo::vungle
