#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/firebase_analytics/IBridge.hpp>

namespace zo::firebase::analytics {

/// The analytics bridge: "FirebaseAnalyticsBridge" + "Initialize" (async), "SetUserProperty",
/// "TrackScreen", "LogEvent" (sync). It registers no handler and logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  core::Task<bool> initialize() override;
  void setUserProperty(const std::string& key, const std::string& value) override;
  /// The name goes as plain text, not wrapped in JSON.
  void trackScreen(const std::string& name) override;
  /// {"name": name, "parameters": {...}}; integers, doubles and texts keep their JSON kinds.
  void logEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace zo::firebase::analytics
