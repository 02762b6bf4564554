#pragma once

#include <zo/services/config/IAdConfig.hpp>

namespace zo::services {

/// An entry of an unknown format: no request matches it; it reads nothing besides "format".
class NullAdConfig final : public IAdConfig {
 public:
  ads::AdFormat format() const override { return ads::AdFormat::Null; }
  /// A new `NullAd`.
  std::shared_ptr<ads::IAd> createAd(const std::shared_ptr<INetworkConfigManager>& networks) const override;
};

}  // namespace zo::services
