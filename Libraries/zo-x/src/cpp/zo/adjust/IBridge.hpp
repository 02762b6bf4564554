#pragma once

// The Adjust attribution plugin: start-up, the tracking switch, the advertising and device
// identifiers, the push token and events by token.

#include <zo/adjust/Config.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <string>

namespace zo::adjust {

class IBridge : public core::IPlugin {
 public:
  virtual void initialize(const Config& config) = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual core::Task<std::string> getAdvertisingIdentifier() const = 0;
  /// As the host gives it; "" when it has none.
  virtual std::string getDeviceIdentifier() const = 0;
  virtual void setPushToken(const std::string& token) = 0;
  virtual void trackEvent(const std::string& eventToken) = 0;
};

}  // namespace zo::adjust
