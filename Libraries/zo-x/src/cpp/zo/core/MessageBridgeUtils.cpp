/*
 * Forwards a tag and message to the host and returns its reply.
 */
#include <zo/core/MessageBridgeUtils.hpp>

#include <zo/core/HostCalls.hpp>

namespace zo::core {

std::string MessageBridgeUtils::call(const std::string& tag, const std::string& message) {
  return zo_staticCall(tag, message);
}

}  // namespace zo::core
