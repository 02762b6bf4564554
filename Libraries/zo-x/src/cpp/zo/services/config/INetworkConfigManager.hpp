#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/AdNetwork.hpp>
#include <zo/ads/IAd.hpp>
#include <zo/core/Task.hpp>

#include <memory>
#include <string>

namespace zo::services {

/// The configured networks, in "networks" order, answering by network.
class INetworkConfigManager {
 public:
  virtual ~INetworkConfigManager() = default;

  /// Initialises every network in order, each after the previous one has finished.
  virtual core::Task<void> initialize() = 0;
  /// Reaches every network.
  virtual void addTestDevice(const std::string& hash) = 0;
  /// Reaches the first network of that kind; nothing without one.
  virtual void openTestSuite(ads::AdNetwork network) = 0;
  /// The first network of that kind makes the ad; a `NullAd` without one. An empty pointer when
  /// the network could not make it.
  virtual std::shared_ptr<ads::IAd> createAd(ads::AdNetwork network, ads::AdFormat format, const std::string& id) = 0;
};

}  // namespace zo::services
