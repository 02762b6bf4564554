/*
 * Creates the message bridge in initialize(), which must run before getBridge() because that
 * dereferences the pointer.
 */
#include <zo/core/PluginManagerImplCpp.hpp>

namespace zo::core {

PluginManagerImplCpp::PluginManagerImplCpp(ILogger& logger) : logger_(logger) {}

void PluginManagerImplCpp::initialize() { bridge_ = std::make_shared<MessageBridgeCpp>(logger_); }

IMessageBridge& PluginManagerImplCpp::getBridge() { return *bridge_; }

}  // namespace zo::core
