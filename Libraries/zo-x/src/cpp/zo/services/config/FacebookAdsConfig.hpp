#pragma once

#include <zo/facebook_ads/IBridge.hpp>
#include <zo/services/config/NetworkConfig.hpp>

namespace zo::services {

/// "facebook_ads": banner (0), rect (3), interstitial and rewarded; test devices reach the
/// bridge. Initialise waits without limit.
class FacebookAdsConfig final : public NetworkConfig<facebook_ads::IBridge, ads::AdNetwork::FacebookAds> {
 public:
  explicit FacebookAdsConfig(const nlohmann::json& network);
  void addTestDevice(const std::string& hash) override;
};

}  // namespace zo::services
