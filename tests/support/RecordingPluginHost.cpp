/*
 * Registers itself as the plugin host at construction and turns each host call into an operation
 * and a text argument. All the overrides go through `record`, which keeps the order.
 */
#include <support/RecordingPluginHost.hpp>

#include <zo/core/PluginManagerUtils.hpp>

namespace zo::testing {

RecordingPluginHost::RecordingPluginHost() { zo::core::PluginManagerUtils::setHost(this); }

// Passes null, not whichever host was set before, so keep one instance alive at a time.
RecordingPluginHost::~RecordingPluginHost() { zo::core::PluginManagerUtils::setHost(nullptr); }

std::vector<std::string> RecordingPluginHost::arguments(const std::string& operation) const {
  std::vector<std::string> values;
  for (const auto& call : calls_) {
    if (call.operation == operation) values.push_back(call.argument);
  }
  return values;
}

void RecordingPluginHost::record(std::string operation, std::string argument) {
  calls_.push_back({std::move(operation), std::move(argument)});
  // The callback gets a reference into `calls_`, which clearing the list or recording another call
  // inside it can invalidate.
  if (onCall) onCall(calls_.back());
}

void RecordingPluginHost::initializePlugins(const std::string& version) { record("initializePlugins", version); }

void RecordingPluginHost::setActivity(void* activity) {
  activity_ = activity;
  // Records only whether there was an activity, so expectations need no pointer value.
  record("setActivity", activity ? "set" : "");
}

void* RecordingPluginHost::getActivity() {
  record("getActivity", "");
  return activity_;
}

void RecordingPluginHost::setLogLevel(int priority) { record("setLogLevel", std::to_string(priority)); }

void RecordingPluginHost::addPlugin(const std::string& name) { record("addPlugin", name); }

void RecordingPluginHost::removePlugin(const std::string& name) { record("removePlugin", name); }

}  // namespace zo::testing
