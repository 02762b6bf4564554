#pragma once

// The AppsFlyer attribution plugin: start-up with the developer key, tracking, the device id and
// named events with text values.

#include <zo/core/IPlugin.hpp>

#include <map>
#include <string>

namespace zo::apps_flyer {

/// An event's values, in ascending key order.
using Values = std::map<std::string, std::string>;

class IBridge : public core::IPlugin {
 public:
  /// The developer key is the caller's setting; the library holds none.
  virtual void initialize(const std::string& devKey, const std::string& iosAppId) = 0;
  virtual void startTracking() = 0;
  /// As the host gives it; "" when it has none.
  virtual std::string getDeviceId() const = 0;
  virtual void setDebugEnabled(bool enabled) = 0;
  /// True stops tracking.
  virtual void setStopTracking(bool stopped) = 0;
  virtual void trackEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace zo::apps_flyer
