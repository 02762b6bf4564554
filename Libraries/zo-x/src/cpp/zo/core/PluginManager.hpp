#pragma once

#include <zo/core/IMessageBridge.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/IPluginManagerImpl.hpp>
#include <zo/core/LogLevel.hpp>
#include <zo/core/Logger.hpp>
#include <zo/core/PluginName.hpp>
#include <zo/core/PluginTraits.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zo::core {

/// The library's entry point and the factory of its plugins. All static; engine thread only.
class PluginManager {
 public:
  /// The library version the host is told at start-up.
  static constexpr const char* kVersion = "2.10.3";

  /// Library start-up, once, on the engine thread: the host handshake, the plugin logger
  /// ("zo-x"), the message bridge, the library thread, the platform queries. A second call logs
  /// an error and does nothing.
  static void initializePlugins();

  /// Announces the plugin to the host by name, then builds its bridge on the message bridge, the
  /// plugin logger and a destroyer that tells the host to remove the plugin. The caller owns the
  /// bridge. If the bridge's constructor throws, the host is told to remove the plugin again and
  /// the error goes on. Before start-up: an assertion line and std::logic_error.
  template <class IBridge>
  static std::shared_ptr<IBridge> createPlugin() {
    using Traits = PluginTraits<IBridge>;
    std::shared_ptr<IBridge> plugin;
    createPlugin(Traits::name, [&plugin](IMessageBridge& bridge, ILogger& logger, const IPlugin::Destroyer& destroyer) {
      plugin = std::make_shared<typename Traits::Bridge>(bridge, logger, destroyer);
    });
    return plugin;
  }

  /// The message bridge. Before start-up: an assertion line and std::logic_error.
  static IMessageBridge& getBridge();
  /// The plugin logger. Before start-up: an assertion line and std::logic_error.
  static Logger& getLogger();
  /// Sends the level's platform priority to the host; the native loggers are not affected.
  static void setLogLevel(LogLevel level);
  static void* getActivity();
  static void setActivity(void* activity);

  /// Whether the library has started.
  static bool isStarted();

  /// Test seam: starts the library over `bridge` without a host handshake (the library thread is
  /// the calling thread; the platform queries use `bridge`). `resetForTesting` forgets it again.
  static void startForTesting(IMessageBridge& bridge, std::shared_ptr<Logger> logger);
  static void resetForTesting();

  static std::shared_ptr<IPluginManagerImpl> impl_;
  static std::shared_ptr<Logger> logger_;

 private:
  using Builder = std::function<void(IMessageBridge&, ILogger&, const IPlugin::Destroyer&)>;
  static void createPlugin(PluginName name, const Builder& build);
};

}  // namespace zo::core
