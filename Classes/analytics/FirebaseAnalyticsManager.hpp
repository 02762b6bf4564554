#pragma once

// The analytics service over the "FirebaseAnalytics" plugin. Reports are forwarded only once the
// plugin has answered its initialisation with true; everything before, and everything after a
// false answer, is dropped (nothing is queued).

#include "analytics/AnalyticsManager.hpp"

#include <memory>

class FirebaseAnalyticsManager final : public AnalyticsManager {
 public:
  static constexpr const char* TAG = "FirebaseAnalyticsManager";

  /// Makes the plugin bridge and awaits its initialisation; a second call completes at once.
  zo::core::Task<void> initialize() override;
  void destroy() override {}
  void setEnabled(bool) override {}
  void setUserProperty(const std::string& key, const std::string& value) override;
  void trackScreen(const std::string& name) override;
  void trackConversion(const track::Conversion& conversion) override;
  /// Names the event by the map's "action" text and sends the other entries; a map without a text
  /// "action" is logged and dropped.
  void trackEvent(const Parameters& parameters) override;

  bool isActive() const { return initialized_; }

 private:
  bool started_ = false;
  bool initialized_ = false;
  std::shared_ptr<zo::firebase::analytics::IBridge> bridge_;
};
