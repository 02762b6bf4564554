#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/AdNetwork.hpp>
#include <zo/ads/IAd.hpp>
#include <zo/core/Task.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace zo::services {

/// One entry of "networks": it makes the network's bridge, initialises the network and makes its
/// ads. Before `initialize()` has made the bridge it makes no ad and passes nothing on.
class INetworkConfig {
 public:
  virtual ~INetworkConfig() = default;

  virtual core::Task<void> initialize() = 0;
  virtual ads::AdNetwork network() const = 0;
  virtual void addTestDevice(const std::string& hash) = 0;
  virtual void openTestSuite() = 0;
  /// The network's ad of the format: an empty pointer when the bridge does not exist or could not
  /// make it, the null ad of the format's kind for a format the network does not serve.
  virtual std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) = 0;

  /// The configuration of a network object's "network" (a `NullNetworkConfig`, with a warning,
  /// for an unknown one). A missing key or a value of the wrong kind is the JSON library's error.
  static std::shared_ptr<INetworkConfig> parse(const nlohmann::json& network);
};

}  // namespace zo::services
