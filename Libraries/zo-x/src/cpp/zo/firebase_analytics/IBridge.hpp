#pragma once

// The analytics plugin: start-up of the host's analytics SDK, user properties, the current screen
// and named events with parameters.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <string>
#include <unordered_map>
#include <variant>

namespace zo::firebase::analytics {

/// One event parameter: a 64-bit integer, a double or a text.
using ParameterValue = std::variant<long, double, std::string>;
using Parameters = std::unordered_map<std::string, ParameterValue>;

class IBridge : public core::IPlugin {
 public:
  /// Asks the SDK to start; true when it is ready.
  virtual core::Task<bool> initialize() = 0;
  virtual void setUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void trackScreen(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace zo::firebase::analytics
