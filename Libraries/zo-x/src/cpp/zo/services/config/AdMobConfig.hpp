#pragma once

#include <zo/ad_mob/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "ad_mob": every format; test devices and the test suite reach the bridge. Initialise waits
/// without limit.
class AdMobConfig final : public NetworkConfig<ad_mob::IBridge, ads::AdNetwork::AdMob> {
 public:
  explicit AdMobConfig(const nlohmann::json& network);
  void addTestDevice(const std::string& hash) override;
  void openTestSuite() override;
};

}  // namespace zo::services
