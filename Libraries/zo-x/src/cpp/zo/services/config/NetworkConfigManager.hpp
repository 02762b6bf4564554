#pragma once

#include <zo/services/config/INetworkConfig.hpp>
#include <zo/services/config/INetworkConfigManager.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace zo::services {

/// Every entry of "networks", in order (duplicates kept, with a warning: a second bridge of a
/// network that registers host handlers cannot be made, and that ends the initialisation).
class NetworkConfigManager final : public INetworkConfigManager {
 public:
  explicit NetworkConfigManager(const nlohmann::json& document);

  /// An error while a bridge is made or while an awaited initialise runs ends it; the later
  /// networks are then not initialised.
  core::Task<void> initialize() override;
  void addTestDevice(const std::string& hash) override;
  void openTestSuite(ads::AdNetwork network) override;
  std::shared_ptr<ads::IAd> createAd(ads::AdNetwork network, ads::AdFormat format, const std::string& id) override;

  const std::vector<std::shared_ptr<INetworkConfig>>& configs() const { return configs_; }

 private:
  INetworkConfig* first(ads::AdNetwork network) const;

  std::vector<std::shared_ptr<INetworkConfig>> configs_;
};

}  // namespace zo::services
