#pragma once

// The remote-configuration plugin: start-up, fetch settings, fetching and activating the remote
// values, in-app defaults and typed reads of single values.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace zo::firebase::remote_config {

/// One default value; it travels with its JSON kind (boolean, integer, floating point, string).
using Value = std::variant<bool, std::int64_t, double, std::string>;
using Defaults = std::unordered_map<std::string, Value>;

class IBridge : public core::IPlugin {
 public:
  /// Asks the SDK to start; true when it is ready.
  virtual core::Task<bool> initialize() = 0;
  /// Completes when the host has taken the settings; the units are the host's.
  virtual core::Task<void> setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) = 0;
  /// The fetch status; its numbers are the host's.
  virtual core::Task<std::int32_t> fetch(std::int64_t fetchInterval) = 0;
  /// True when new values were activated.
  virtual core::Task<bool> activate() = 0;
  /// Completes when the host has taken the defaults. The map is the task's own copy.
  virtual core::Task<void> setDefaults(Defaults defaults) = 0;
  virtual bool getBool(const std::string& key) = 0;
  virtual std::int64_t getLong(const std::string& key) = 0;
  virtual double getDouble(const std::string& key) = 0;
  virtual std::string getString(const std::string& key) = 0;
};

}  // namespace zo::firebase::remote_config
