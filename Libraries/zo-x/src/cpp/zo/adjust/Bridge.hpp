#pragma once

#include <zo/adjust/IBridge.hpp>
#include <zo/bridge/Plugin.hpp>

namespace zo::adjust {

/// The Adjust bridge: "AdjustBridge" + "Initialize", "SetEnabled", "GetDeviceIdentifier",
/// "SetPushToken", "TrackEvent" (sync) and "GetAdvertisingIdentifier" (async). It registers no
/// handler and logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  /// {"environment", "eventBufferingEnabled", "logLevel", "token"}.
  void initialize(const Config& config) override;
  void setEnabled(bool enabled) override;
  core::Task<std::string> getAdvertisingIdentifier() const override;
  std::string getDeviceIdentifier() const override;
  /// The token as plain text, not wrapped in JSON.
  void setPushToken(const std::string& token) override;
  /// The event token as plain text.
  void trackEvent(const std::string& eventToken) override;
};

}  // namespace zo::adjust
