#pragma once

#include <zo/core/MessageHandler.hpp>
#include <zo/core/Task.hpp>

#include <string>

namespace zo::core {

/// The string channel between the library and the host: every exchange is a tag and a message.
class IMessageBridge {
 public:
  virtual ~IMessageBridge() = default;

  /// Host messages under `tag` reach `handler` on the library thread. A tag that already has a
  /// handler throws std::runtime_error "Failed to register handler: " + tag.
  virtual void registerHandler(const MessageHandler& handler, const std::string& tag) = 0;
  /// A tag without a handler throws std::runtime_error "Failed to deregister handler: " + tag.
  virtual void deregisterHandler(const std::string& tag) = 0;
  /// Native to host, synchronous: the host's reply ("" when it returns nothing).
  virtual std::string call(const std::string& tag, const std::string& message) = 0;
  /// Native to host as a request answered later under a one-off callback tag. Nothing is sent
  /// until the task is awaited; the task yields the answer as the host sent it.
  virtual Task<std::string> callAsync(const std::string& tag, const std::string& message) = 0;
  /// Host to native: hands the message to the handler of its tag.
  virtual void callCpp(const std::string& tag, const std::string& message) = 0;
};

}  // namespace zo::core
