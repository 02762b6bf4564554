#pragma once

#include <functional>

namespace zo::core {

/// The base of every plugin bridge interface (`zo::<plugin>::IBridge`).
class IPlugin {
 public:
  /// Handed to each bridge by the plugin manager; tells the host to remove the plugin.
  using Destroyer = std::function<void()>;

  virtual ~IPlugin() = default;

  /// Unregisters the bridge's handlers and runs its destroyer once.
  virtual void destroy() = 0;
};

}  // namespace zo::core
