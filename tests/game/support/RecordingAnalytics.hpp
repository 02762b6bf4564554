#pragma once

#include "analytics/AnalyticsManager.hpp"

#include <map>
#include <string>
#include <vector>

namespace gametest {

// Records what reaches the analytics service: the screens, and the events and conversions (a
// conversion as an event of its name's action) with their parameters as sent.
class RecordingAnalytics final : public AnalyticsManager {
 public:
  using Event = std::map<std::string, std::string>;
  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override {}
  void setEnabled(bool) override {}
  void setUserProperty(const std::string&, const std::string&) override {}
  void trackScreen(const std::string& name) override { screens.push_back(name); }
  void trackConversion(const track::Conversion& conversion) override {
    events.push_back({{"action", std::string(conversion.name)}});
  }
  void trackEvent(const Parameters& parameters) override { events.push_back(parameters); }
  /// The events of one action, in order, their values as text.
  std::vector<Event> of(const std::string& action) const;
  /// "action" of each event, with its "result" or "button_name" when it has one.
  std::vector<std::string> actions() const;

  std::vector<std::string> screens;
  std::vector<Parameters> events;
};

}  // namespace gametest
