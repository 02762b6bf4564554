#pragma once

#include <zo/vungle/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "vungle": rewarded placements only. Initialise waits at most "time_out" seconds (30 by
/// default).
class VungleConfig final : public NetworkConfig<vungle::IBridge, ads::AdNetwork::Vungle> {
 public:
  explicit VungleConfig(const nlohmann::json& network);
};

}  // namespace zo::services
