#pragma once

#include <zo/apps_flyer/IBridge.hpp>
#include <zo/bridge/Plugin.hpp>

namespace zo::apps_flyer {

/// The AppsFlyer bridge: "AppsFlyerBridge" + "Initialize", "StartTracking", "GetDeviceId",
/// "SetDebugEnabled", "SetStopTracking", "TrackEvent", all sync. It registers no handler and
/// logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  /// {"devKey", "iosAppId"}; both always present, the iOS id also when empty.
  void initialize(const std::string& devKey, const std::string& iosAppId) override;
  void startTracking() override;
  std::string getDeviceId() const override;
  void setDebugEnabled(bool enabled) override;
  void setStopTracking(bool stopped) override;
  /// {"name": name, "values": {...}}; no values send an empty object.
  void trackEvent(const std::string& name, const Values& values) override;
};

}  // namespace zo::apps_flyer
