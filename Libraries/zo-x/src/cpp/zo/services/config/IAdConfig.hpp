#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/IAd.hpp>
#include <zo/services/config/INetworkConfigManager.hpp>

#include <nlohmann/json.hpp>

#include <memory>

namespace zo::services {

/// One entry of "ads": a format and how its ad is built.
class IAdConfig {
 public:
  virtual ~IAdConfig() = default;

  virtual ads::AdFormat format() const = 0;
  /// A new ad of the format, with new cappers and retrier: nothing is shared between calls.
  virtual std::shared_ptr<ads::IAd> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const = 0;

  /// The configuration of an ad object's "format" (a `NullAdConfig` for an unknown one, with a
  /// warning). A missing key or a value of the wrong kind is the JSON library's error.
  static std::shared_ptr<IAdConfig> parse(const nlohmann::json& ad);
};

}  // namespace zo::services
