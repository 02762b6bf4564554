#pragma once

// The AdColony plugin: only the SDK's start with an application id and zone ids.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <string>
#include <vector>

namespace zo::ad_colony {

class IBridge : public core::IPlugin {
 public:
  virtual core::Task<bool> initialize(const std::string& appId, const std::vector<std::string>& zoneIds) = 0;
};

}  // namespace zo::ad_colony
