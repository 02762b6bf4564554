#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/firebase_remote_config/IBridge.hpp>

namespace zo::firebase::remote_config {

/// The remote-configuration bridge: "FirebaseRemoteConfigBridge" + "Initialize", "SetSettings",
/// "Fetch", "Activate", "SetDefaults" (async) and "GetBool", "GetLong", "GetDouble", "GetString"
/// (sync, the key as plain text). It registers no handler. A "Fetch", "GetLong" or "GetDouble"
/// reply without a leading number is an error line and the conversion's error for the caller.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  core::Task<bool> initialize() override;
  /// {"fetchInterval": interval, "fetchTimeOut": time-out}.
  core::Task<void> setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) override;
  /// {"fetchInterval": interval}; the reply is a decimal 32-bit integer.
  core::Task<std::int32_t> fetch(std::int64_t fetchInterval) override;
  core::Task<bool> activate() override;
  /// {"defaults": {...}}, in ascending key order, each value of its own JSON kind.
  core::Task<void> setDefaults(Defaults defaults) override;
  bool getBool(const std::string& key) override;
  std::int64_t getLong(const std::string& key) override;
  double getDouble(const std::string& key) override;
  std::string getString(const std::string& key) override;
};

}  // namespace zo::firebase::remote_config
