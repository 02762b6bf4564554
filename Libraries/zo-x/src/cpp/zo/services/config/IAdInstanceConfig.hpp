#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/services/config/INetworkConfigManager.hpp>

#include <nlohmann/json.hpp>

#include <memory>

namespace zo::services {

/// Where the ads of one format come from: one network instance, or a waterfall of instances.
/// `Ad` is the kind: `ads::IBannerAd` or `ads::IFullScreenAd`.
template <class Ad>
class IAdInstanceConfig {
 public:
  virtual ~IAdInstanceConfig() = default;

  /// A new ad of the kind, never empty.
  virtual std::shared_ptr<Ad> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const = 0;

  /// An array is a waterfall (of `MultiAd`, `ads::MultiBannerAd` or `ads::MultiFullScreenAd`),
  /// anything else a single instance; every instance gets `format`.
  template <class MultiAd>
  static std::shared_ptr<IAdInstanceConfig> parse(ads::AdFormat format, const nlohmann::json& instance);
};

}  // namespace zo::services
