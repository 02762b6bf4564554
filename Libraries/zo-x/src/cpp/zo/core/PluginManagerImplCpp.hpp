/*
 * Owns the C++ message bridge and lends it out by reference.
 */
#pragma once

#include <zo/core/ILogger.hpp>
#include <zo/core/IPluginManagerImpl.hpp>
#include <zo/core/MessageBridgeCpp.hpp>

#include <memory>

namespace zo::core {

class PluginManagerImplCpp : public IPluginManagerImpl {
 public:
  explicit PluginManagerImplCpp(ILogger& logger);

  void initialize() override;
  IMessageBridge& getBridge() override;

 private:
  // Not owned: the logger must outlive this object, since initialize() uses it again.
  ILogger& logger_;
  std::shared_ptr<MessageBridgeCpp> bridge_;
};

}  // namespace zo::core
