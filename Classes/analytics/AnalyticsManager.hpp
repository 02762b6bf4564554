#pragma once

// The game's analytics service: the current screen, named conversions, user properties and events
// given as a flat map whose "action" text names the event.

#include "analytics/Conversion.hpp"

#include <zo/core/IService.hpp>
#include <zo/firebase_analytics/IBridge.hpp>

#include <string>

class AnalyticsManager : public zo::core::IService {
 public:
  /// Event parameters: text to a long, a double or a text.
  using Parameters = zo::firebase::analytics::Parameters;

  ~AnalyticsManager() override = default;

  virtual void setEnabled(bool enabled) = 0;
  virtual void setUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void trackScreen(const std::string& name) = 0;
  virtual void trackConversion(const track::Conversion& conversion) = 0;
  virtual void trackEvent(const Parameters& parameters) = 0;
};
