#pragma once

#include <zo/core/IMessageBridge.hpp>

namespace zo::core {

class IPluginManagerImpl {
 public:
  virtual ~IPluginManagerImpl() = default;

  /// Makes the message bridge.
  virtual void initialize() = 0;
  virtual IMessageBridge& getBridge() = 0;
};

}  // namespace zo::core
