#pragma once

#include <zo/app_lovin/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "app_lovin": its one rewarded ad (the instance id is not used). "app_id" is the SDK key.
/// Initialise waits without limit.
class AppLovinConfig final : public NetworkConfig<app_lovin::IBridge, ads::AdNetwork::AppLovin> {
 public:
  explicit AppLovinConfig(const nlohmann::json& network);
};

}  // namespace zo::services
