#pragma once

#include <zo/core/PluginManager.hpp>
#include <zo/services/config/INetworkConfig.hpp>

#include <memory>

namespace zo::services {

/// What the configurations of the real networks share: the bridge, made through the plugin
/// manager by `initialize()` and kept for the configuration's life (never destroyed).
template <class IBridge, ads::AdNetwork Network>
class NetworkConfig : public INetworkConfig {
 public:
  ads::AdNetwork network() const override { return Network; }
  void addTestDevice(const std::string&) override {}
  void openTestSuite() override {}

  const std::shared_ptr<IBridge>& bridge() const { return bridge_; }

 protected:
  /// Makes the bridge (the host adds the plugin first) and keeps it.
  const std::shared_ptr<IBridge>& makeBridge() {
    bridge_ = core::PluginManager::createPlugin<IBridge>();
    return bridge_;
  }

  std::shared_ptr<IBridge> bridge_;
};

}  // namespace zo::services
