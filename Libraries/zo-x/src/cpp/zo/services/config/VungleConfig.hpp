#pragma once

#include <zo/vungle/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

#include <cstdint>
#include <string>

namespace zo::services {

/// "vungle": rewarded placements only. Initialise waits at most "time_out" seconds (30 by
/// default).
class VungleConfig final : public NetworkConfig<vungle::IBridge, ads::AdNetwork::Vungle> {
 public:
  explicit VungleConfig(const nlohmann::json& network);

  std::int32_t timeOut() const { return timeOut_; }
  core::Task<void> initialize() override;
  std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) override;

 private:
  std::string appId_;
  std::int32_t timeOut_;
};

}  // namespace zo::services
