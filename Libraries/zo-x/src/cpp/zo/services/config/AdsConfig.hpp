#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/AdNetwork.hpp>
#include <zo/ads/IAd.hpp>
#include <zo/core/Task.hpp>
#include <zo/services/config/IAdConfigManager.hpp>
#include <zo/services/config/INetworkConfigManager.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace zo::services {

/// The ad configuration ("json/ads_config_android.json"): {"networks": [...], "ads": [...]}, read
/// once into a tree that never changes. The network side is built first, then the format side.
class AdsConfig {
 public:
  /// Parses the whole text strictly. Text that is not JSON, a top level that is not an object, a
  /// missing required key or a value of the wrong kind fails with the JSON library's error, which
  /// is also logged; nothing is built.
  static std::shared_ptr<AdsConfig> parse(const std::string& text);
  static std::shared_ptr<AdsConfig> parse(const nlohmann::json& document);

  AdsConfig(std::shared_ptr<INetworkConfigManager> networks, std::shared_ptr<IAdConfigManager> ads);

  /// Every network, in order.
  core::Task<void> initialize();
  void addTestDevice(const std::string& hash);
  void openTestSuite(ads::AdNetwork network);
  /// A new ad of the format (a `NullAd` when "ads" has no entry for it).
  std::shared_ptr<ads::IAd> createAd(ads::AdFormat format);

  const std::shared_ptr<INetworkConfigManager>& networks() const { return networks_; }
  const std::shared_ptr<IAdConfigManager>& ads() const { return ads_; }

 private:
  std::shared_ptr<INetworkConfigManager> networks_;
  std::shared_ptr<IAdConfigManager> ads_;
};

}  // namespace zo::services
