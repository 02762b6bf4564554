#pragma once

#include <zo/services/config/INetworkConfig.hpp>

namespace zo::services {

/// An entry of an unknown network: it initialises nothing and makes only null ads.
class NullNetworkConfig final : public INetworkConfig {
 public:
  core::Task<void> initialize() override;
  ads::AdNetwork network() const override { return ads::AdNetwork::Null; }
  void addTestDevice(const std::string&) override {}
  void openTestSuite() override {}
  /// The null ad of the format's kind.
  std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) override;
};

}  // namespace zo::services
