#pragma once

// The Vungle plugin: the SDK's start and rewarded placements.

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <memory>
#include <string>

namespace zo::vungle {

class IBridge : public core::IPlugin {
 public:
  virtual core::Task<bool> initialize(const std::string& appId) = 0;
  /// The placement kept under the id, or a new guarded one; nothing is sent.
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

}  // namespace zo::vungle
