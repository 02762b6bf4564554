#pragma once

#include <string>

namespace zo::core {

/// The host's plugin-manager calls. The library talks to the host over JNI; tests put a recording
/// host in its place with `PluginManagerUtils::setHost`.
class IPluginHost {
 public:
  virtual ~IPluginHost() = default;

  virtual void initializePlugins(const std::string& version) = 0;
  virtual void setActivity(void* activity) = 0;
  virtual void* getActivity() = 0;
  virtual void setLogLevel(int priority) = 0;
  virtual void addPlugin(const std::string& name) = 0;
  virtual void removePlugin(const std::string& name) = 0;
};

}  // namespace zo::core
