#pragma once

#include <zo/core/IPluginHost.hpp>

#include <string>

namespace zo::core {

/// The plugin-manager calls to the host (com/zo/PluginManagerKt).
class PluginManagerUtils {
 public:
  /// The handshake: hands the engine's activity to the host, then tells the host the library
  /// version. The library's first JNI use.
  static void initializePlugins(const std::string& version);
  static void setActivity(void* activity);
  /// A local reference that the caller deletes, or null.
  static void* getActivity();
  static void setLogLevel(int priority);
  static void addPlugin(const std::string& name);
  static void removePlugin(const std::string& name);

  /// Test seam: sends the calls to `host` instead of the JNI host; null restores the JNI host.
  static void setHost(IPluginHost* host);
};

}  // namespace zo::core
