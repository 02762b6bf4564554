#pragma once

#include <zo/iron_source/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "iron_source": banner (0) and rect (2) share the one banner; interstitial and rewarded.
/// "app_id" is the app key. Initialise waits without limit.
class IronSourceConfig final : public NetworkConfig<iron_source::IBridge, ads::AdNetwork::IronSource> {
 public:
  explicit IronSourceConfig(const nlohmann::json& network);
};

}  // namespace zo::services
