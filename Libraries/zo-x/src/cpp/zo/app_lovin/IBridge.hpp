#pragma once

// The AppLovin plugin: the SDK's start, its verbose and mute switches, and its one rewarded ad.

#include <zo/ads/IFullScreenAd.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <memory>
#include <string>

namespace zo::app_lovin {

class IBridge : public core::IPlugin {
 public:
  /// The SDK key is a secret: it goes to the host and is never logged.
  virtual core::Task<bool> initialize(const std::string& key) = 0;
  virtual void setVerboseLogging(bool enabled) = 0;
  virtual void setMuted(bool muted) = 0;
  /// The one rewarded ad, made on the first call; nothing is sent.
  virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd() = 0;
};

}  // namespace zo::app_lovin
