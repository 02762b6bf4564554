#pragma once

#include <zo/services/config/IAdConfig.hpp>
#include <zo/services/config/IAdConfigManager.hpp>
#include <zo/services/config/INetworkConfigManager.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace zo::services {

/// Every entry of "ads", in order (duplicates kept), over the network side.
class AdConfigManager final : public IAdConfigManager {
 public:
  AdConfigManager(const std::shared_ptr<INetworkConfigManager>& networks, const nlohmann::json& document);

  /// The first entry of the format builds the ad.
  std::shared_ptr<ads::IAd> createAd(ads::AdFormat format) override;

  const std::vector<std::shared_ptr<IAdConfig>>& configs() const { return configs_; }

 private:
  std::shared_ptr<INetworkConfigManager> networks_;
  std::vector<std::shared_ptr<IAdConfig>> configs_;
};

}  // namespace zo::services
