#pragma once

#include <zo/ads/BridgeDrivenAd.hpp>

#include <string>

namespace zo::unity_ads {

class Bridge;

/// What the interstitial and rewarded placements share: one set of bridge verbs by placement id
/// ("HasRewardedAd", "LoadRewardedAd", "ShowRewardedAd"), no loader of their own (a load starts
/// the host's load and answers at once whether the placement is ready), shows on the shared
/// displayer. They differ only in how a close ends the show.
class PlacementAd : public ads::BridgeDrivenAd {
 public:
  void destroy() override;
  /// Asks the host each time ("HasRewardedAd").
  bool isLoaded() const override;
  /// Starts "LoadRewardedAd" detached, then answers `isLoaded()` at once.
  core::Task<bool> load() override;
  core::Task<ads::AdResult> show() override;

  void onLoaded();
  void onFailedToShow(const std::string& message);
  virtual void onClosed(bool rewarded) = 0;

 protected:
  PlacementAd(core::ILogger& logger, const std::shared_ptr<ads::IAsyncHelper<ads::AdResult>>& displayer, Bridge* owner,
              const std::string& adId);

  Bridge* owner_;
};

}  // namespace zo::unity_ads
