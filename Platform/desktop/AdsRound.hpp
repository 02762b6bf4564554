#pragma once

#include <zo/ads/AdResult.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <memory>
#include <optional>
#include <string>

namespace desktop {

/// pairo's round of the ad layer (`--ads`): the ads manager made from the package's ad
/// configuration, started, then the banner shown and one rewarded and one interstitial show, as
/// the game would ask for them. What happens depends on the host's configuration of each network
/// (fill, no fill, slow, never answers); the round reports it line by line.
class AdsRound {
 public:
  /// How long the round waits for any one step, in engine seconds.
  static constexpr double StepLimit = 60.0;

  explicit AdsRound(const std::string& configuration);

  /// Called once per frame, after the engine's step, with the engine time so far.
  void update(double now);
  bool done() const { return stage_ == Stage::Done; }
  /// The report so far, one line per event.
  const std::string& report() const { return report_; }

 private:
  enum class Stage { Initialising, Loading, ShowingRewarded, Pause, ShowingInterstitial, Done };

  void startShow(const std::shared_ptr<zo::ads::IFullScreenAd>& ad);
  void line(double now, const std::string& text);
  static zo::core::CompleteAsynchronously run(zo::core::Task<bool> task, std::shared_ptr<std::optional<bool>> into);
  static zo::core::CompleteAsynchronously run(zo::core::Task<zo::ads::AdResult> task,
                                              std::shared_ptr<std::optional<zo::ads::AdResult>> into);

  std::shared_ptr<zo::services::DefaultAdsManager> manager_;
  Stage stage_ = Stage::Initialising;
  double stageStart_ = 0;
  std::shared_ptr<std::optional<bool>> initialized_ = std::make_shared<std::optional<bool>>();
  std::shared_ptr<std::optional<zo::ads::AdResult>> shown_;
  long long showSeq_ = 0;
  std::string report_;
};

}  // namespace desktop
