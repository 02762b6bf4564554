#pragma once

#include <zo/ads/IBannerAd.hpp>
#include <zo/services/config/IAdConfig.hpp>
#include <zo/services/config/IAdInstanceConfig.hpp>
#include <zo/services/config/IntervalConfig.hpp>
#include <zo/services/config/RetrierConfig.hpp>

namespace zo::services {

/// A banner format ("banner", "rect"): its instance wrapped in a `GenericBannerAd` with the
/// "load_interval" capper and the "reload_params" retrier. "interval" is not read.
template <ads::AdFormat Format>
class BannerFormatConfig final : public IAdConfig {
 public:
  explicit BannerFormatConfig(const nlohmann::json& ad);

  ads::AdFormat format() const override { return Format; }
  std::shared_ptr<ads::IAd> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const override;

 private:
  IntervalConfig loadInterval_;
  RetrierConfig retrier_;
  std::shared_ptr<IAdInstanceConfig<ads::IBannerAd>> instance_;
};

using BannerConfig = BannerFormatConfig<ads::AdFormat::Banner>;
using RectangleConfig = BannerFormatConfig<ads::AdFormat::Rectangle>;

}  // namespace zo::services
