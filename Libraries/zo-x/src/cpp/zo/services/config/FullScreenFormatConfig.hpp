#pragma once

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/services/config/IAdConfig.hpp>
#include <zo/services/config/IAdInstanceConfig.hpp>
#include <zo/services/config/IntervalConfig.hpp>
#include <zo/services/config/RetrierConfig.hpp>

#include <optional>

namespace zo::services {

/// A full-screen format: its instance wrapped in a `GenericFullScreenAd` with a display capper,
/// the "load_interval" capper and the "reload_params" retrier. App-open and interstitial take
/// their display capper from "interval"; the rewarded formats always have a `LockCapper`, so only
/// the ads manager's shared show capper spaces their shows.
template <ads::AdFormat Format>
class FullScreenFormatConfig final : public IAdConfig {
 public:
  static constexpr bool HasDisplayInterval = Format == ads::AdFormat::AppOpen || Format == ads::AdFormat::Interstitial;

  explicit FullScreenFormatConfig(const nlohmann::json& ad);

  ads::AdFormat format() const override { return Format; }
  std::shared_ptr<ads::IAd> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const override;

 private:
  std::optional<IntervalConfig> displayInterval_;
  IntervalConfig loadInterval_;
  RetrierConfig retrier_;
  std::shared_ptr<IAdInstanceConfig<ads::IFullScreenAd>> instance_;
};

using AppOpenConfig = FullScreenFormatConfig<ads::AdFormat::AppOpen>;
using InterstitialConfig = FullScreenFormatConfig<ads::AdFormat::Interstitial>;
using RewardedInterstitialConfig = FullScreenFormatConfig<ads::AdFormat::RewardedInterstitial>;
using RewardedConfig = FullScreenFormatConfig<ads::AdFormat::Rewarded>;

}  // namespace zo::services
