#pragma once

// Calls shared by the plugin bridges: synchronous calls with their reply decoded, and the
// asynchronous calls as coroutines. The coroutines take their texts by value, so a task may be
// stored and started later while the caller's strings are gone; like every task, nothing is sent
// before it first runs. A reply that can fail to decode (a JSON record, a required number) is read
// through decodeReply (Replies.hpp), which reports it by its tag before its error goes on.

#include <zo/bridge/Codec.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/core/Task.hpp>

#include <string>

namespace zo::bridge {

inline void sendVoid(core::IMessageBridge& bridge, const std::string& tag, const std::string& message) {
  bridge.call(tag, message);
}
inline void sendJson(core::IMessageBridge& bridge, const std::string& tag, const nlohmann::json& payload) {
  bridge.call(tag, compact(payload));
}
inline bool sendBool(core::IMessageBridge& bridge, const std::string& tag, const std::string& message) {
  return toBool(bridge.call(tag, message));
}
inline std::string sendText(core::IMessageBridge& bridge, const std::string& tag, const std::string& message) {
  return bridge.call(tag, message);
}

core::Task<std::string> asyncText(core::IMessageBridge& bridge, std::string tag, std::string message);
core::Task<bool> asyncBool(core::IMessageBridge& bridge, std::string tag, std::string message);
core::Task<void> asyncVoid(core::IMessageBridge& bridge, std::string tag, std::string message);

}  // namespace zo::bridge
