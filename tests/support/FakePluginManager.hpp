#pragma once

#include <support/FakeMessageBridge.hpp>
#include <support/LogSink.hpp>
#include <support/RecordingPluginHost.hpp>

#include <zo/core/Logger.hpp>

#include <memory>

namespace zo::testing {

/// The library started without JNI, for unit tests: `PluginManager::createPlugin<...>()` builds
/// bridges on `bridge` (a FakeMessageBridge) and the plugin logger ("zo-x"), which both write into
/// `log`, as the bridge and the plugin logger are one logger in the library; the
/// host's add and remove calls land in `host`; `zo::core::Platform` talks to `bridge`; the calling
/// thread is the library thread. The destructor forgets the start-up again.
class FakePluginManager {
 public:
  FakePluginManager();
  ~FakePluginManager();
  FakePluginManager(const FakePluginManager&) = delete;
  FakePluginManager& operator=(const FakePluginManager&) = delete;

  LogSink log;
  std::shared_ptr<zo::core::Logger> logger;
  FakeMessageBridge bridge;
  RecordingPluginHost host;
};

}  // namespace zo::testing
