#pragma once

#include <zo/core/IPluginHost.hpp>

#include <functional>
#include <string>
#include <vector>

namespace zo::testing {

/// Takes the place of the JNI plugin host while alive and records every call in order, as
/// (operation, argument): ("initializePlugins", "2.10.3"), ("setActivity", "" or "set"),
/// ("getActivity", ""), ("setLogLevel", "7"), ("addPlugin", "AdMob"), ("removePlugin", "AdMob").
class RecordingPluginHost : public zo::core::IPluginHost {
 public:
  struct Call {
    std::string operation;
    std::string argument;
    bool operator==(const Call&) const = default;
  };

  RecordingPluginHost();
  ~RecordingPluginHost() override;
  RecordingPluginHost(const RecordingPluginHost&) = delete;
  RecordingPluginHost& operator=(const RecordingPluginHost&) = delete;

  const std::vector<Call>& calls() const { return calls_; }
  /// Arguments of the calls of one operation, in order.
  std::vector<std::string> arguments(const std::string& operation) const;
  void clear() { calls_.clear(); }
  /// Runs after each call is recorded (for example to see what existed at that moment).
  std::function<void(const Call&)> onCall;

  void initializePlugins(const std::string& version) override;
  void setActivity(void* activity) override;
  void* getActivity() override;
  void setLogLevel(int priority) override;
  void addPlugin(const std::string& name) override;
  void removePlugin(const std::string& name) override;

 private:
  void record(std::string operation, std::string argument);

  std::vector<Call> calls_;
  void* activity_ = nullptr;
};

}  // namespace zo::testing
