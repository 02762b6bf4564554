#pragma once

#include <zo/unity_ads/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "unity_ads": banner (0), interstitial and rewarded placements. "app_id" is the game id;
/// initialise waits at most "time_out" seconds (30 by default).
class UnityAdsConfig final : public NetworkConfig<unity_ads::IBridge, ads::AdNetwork::UnityAds> {
 public:
  explicit UnityAdsConfig(const nlohmann::json& network);
};

}  // namespace zo::services
