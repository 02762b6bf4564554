#pragma once

#include <zo/ad_colony/IBridge.hpp>
#include <zo/bridge/Plugin.hpp>

namespace zo::ad_colony {

/// The AdColony bridge: "AdColonyBridgeInitialize" (async {"appId","zoneIds"}) only; no handler.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

  void destroy() override;
  core::Task<bool> initialize(const std::string& appId, const std::vector<std::string>& zoneIds) override;
};

}  // namespace zo::ad_colony
