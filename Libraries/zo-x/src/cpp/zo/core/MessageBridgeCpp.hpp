#pragma once

#include <zo/core/IMessageBridge.hpp>
#include <zo/core/ILogger.hpp>
#include <zo/core/LambdaAwaiter.hpp>

#include <functional>
#include <string>
#include <unordered_map>

namespace zo::core {

/// The one message bridge of the library, made at start-up by the plugin manager.
///
/// `callAsync` sends {"callback_tag": tag + counter, "message": message} under the request's tag,
/// with one counter shared by every tag, and resolves with the text the host later sends under
/// the callback tag. The handler table has no lock: registration and dispatch happen on the
/// library thread.
class MessageBridgeCpp : public IMessageBridge {
 public:
  /// How a message reaches the host: (tag, message) -> reply.
  using Transport = std::function<std::string(const std::string& tag, const std::string& message)>;

  /// A bridge to the host over JNI (MessageBridgeUtils::call).
  explicit MessageBridgeCpp(ILogger& logger);
  /// A bridge over another transport; tests script the host with it.
  MessageBridgeCpp(ILogger& logger, Transport transport);

  void registerHandler(const MessageHandler& handler, const std::string& tag) override;
  void deregisterHandler(const std::string& tag) override;
  std::string call(const std::string& tag, const std::string& message) override;
  Task<std::string> callAsync(const std::string& tag, const std::string& message) override;
  void callCpp(const std::string& tag, const std::string& message) override;

  /// A copy of the tag's handler; an empty one, and an error line, for a tag without a handler.
  MessageHandler findHandler(const std::string& tag) const;

 protected:
  ILogger& logger_;
  int callbackCounter_;
  std::unordered_map<std::string, MessageHandler> handlers_;

 private:
  struct Request {
    std::string tag;
    std::string message;
  };
  struct AwaitedReply {
    std::string callbackTag;
    detail::Resolver<std::string> resolve;
  };
  // The coroutine takes its texts by value: they are copied into the frame when the task is made.
  Task<std::string> callAsyncCopied(Request request);
  void addHandler(std::string tag, MessageHandler&& handler);
  void onReply(int number, const std::string& reply);

  Transport transport_;
  // callAsync requests waiting for their reply, by callback number.
  std::unordered_map<int, AwaitedReply> awaited_;
};

}  // namespace zo::core
