#include <zo/ads/NullAd.hpp>
#include <zo/services/config/AdConfigManager.hpp>

namespace zo::services {

AdConfigManager::AdConfigManager(const std::shared_ptr<INetworkConfigManager>& networks, const nlohmann::json& document)
    : networks_(networks) {
  // An object is taken as its values in key order, null as no entries.
  for (const auto& ad : document.at("ads")) {
    configs_.push_back(IAdConfig::parse(ad));
  }
}

std::shared_ptr<ads::IAd> AdConfigManager::createAd(ads::AdFormat format) {
  for (const auto& config : configs_) {
    if (config->format() == format) {
      return config->createAd(networks_);
    }
  }
  return std::make_shared<ads::NullAd>();
}

}  // namespace zo::services
