/*
 * Wraps the bridge's asynchronous call in three coroutines that differ only in the reply: returned
 * as it is, read as a boolean, or dropped.
 */
#include <zo/bridge/Calls.hpp>

namespace zo::bridge {

core::Task<std::string> asyncText(core::IMessageBridge& bridge, std::string tag, std::string message) {
  co_return co_await bridge.callAsync(tag, message);
}

core::Task<bool> asyncBool(core::IMessageBridge& bridge, std::string tag, std::string message) {
  // A reply of "True" or "1" gives false.
  co_return toBool(co_await bridge.callAsync(tag, message));
}

core::Task<void> asyncVoid(core::IMessageBridge& bridge, std::string tag, std::string message) {
  co_await bridge.callAsync(tag, message);
}

}  // namespace zo::bridge
