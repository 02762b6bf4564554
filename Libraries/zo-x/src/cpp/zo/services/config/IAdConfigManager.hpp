#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/IAd.hpp>

#include <memory>

namespace zo::services {

/// The format side of the configuration.
class IAdConfigManager {
 public:
  virtual ~IAdConfigManager() = default;

  /// A new ad of the format, or a `NullAd` when "ads" has no entry for it.
  virtual std::shared_ptr<ads::IAd> createAd(ads::AdFormat format) = 0;
};

}  // namespace zo::services
