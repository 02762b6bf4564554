#include <zo/core/MessageBridgeCpp.hpp>

#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/MessageBridgeUtils.hpp>

#include <nlohmann/json.hpp>

#include <exception>
#include <stdexcept>
#include <utility>

namespace zo::core {
namespace {

constexpr const char* kFindHandlerSignature =
    "zo::core::MessageHandler zo::core::MessageBridgeCpp::findHandler(const std::string &) const";
constexpr const char* kCallCppSignature =
    "virtual void zo::core::MessageBridgeCpp::callCpp(const std::string &, const std::string &)";

}  // namespace

MessageBridgeCpp::MessageBridgeCpp(ILogger& logger) : MessageBridgeCpp(logger, &MessageBridgeUtils::call) {}

MessageBridgeCpp::MessageBridgeCpp(ILogger& logger, Transport transport)
    : logger_(logger), callbackCounter_(0), transport_(std::move(transport)) {
  handlers_.max_load_factor(1.0f);
}

void MessageBridgeCpp::registerHandler(const MessageHandler& handler, const std::string& tag) {
  if (!handlers_.emplace(tag, handler).second) throw std::runtime_error("Failed to register handler: " + tag);
}

// registerHandler for a handler made here: moved into the table instead of copied.
void MessageBridgeCpp::addHandler(std::string tag, MessageHandler&& handler) {
  const auto [entry, added] = handlers_.try_emplace(std::move(tag), std::move(handler));
  if (!added) throw std::runtime_error("Failed to register handler: " + entry->first);
}

void MessageBridgeCpp::deregisterHandler(const std::string& tag) {
  if (handlers_.erase(tag) == 0) throw std::runtime_error("Failed to deregister handler: " + tag);
}

std::string MessageBridgeCpp::call(const std::string& tag, const std::string& message) {
  return transport_(tag, message);
}

Task<std::string> MessageBridgeCpp::callAsync(const std::string& tag, const std::string& message) {
  return callAsyncCopied(tag, message);
}

Task<std::string> MessageBridgeCpp::callAsyncCopied(std::string tag, std::string message) {
  LambdaAwaiter<std::string> reply([this, &tag, &message](const detail::Resolver<std::string>& resolve) {
    const std::string callbackTag = tag + std::to_string(callbackCounter_++);
    // The request is written before the reply handler is registered: text the JSON writer
    // refuses (not UTF-8) then leaves nothing registered behind.
    // {"callback_tag":...,"message":...}: the members in that (ascending) order, compact, each
    // string written by the JSON library (non-ASCII as UTF-8; text that is not UTF-8 throws).
    const std::string request = "{\"callback_tag\":" + nlohmann::json(callbackTag).dump() + ",\"message\":" +
                                nlohmann::json(message).dump() + "}";
    addHandler(callbackTag, [this, callbackTag, resolve](const std::string& reply) {
      deregisterHandler(callbackTag);
      resolve(reply);
    });
    transport_(tag, request);
  });
  co_return co_await reply;
}

// The handler is copied out of the table before it runs, so it may register or deregister
// handlers, itself included. Handlers parse host text and may throw: the exception is logged
// with the tag and the message dropped, so it never leaves a dispatch (nor crosses JNI).
void MessageBridgeCpp::callCpp(const std::string& tag, const std::string& message) {
  const MessageHandler handler = findHandler(tag);
  if (!handler) return;
  try {
    handler(message);
  } catch (const std::exception& e) {
    logger_.error("%s: the handler of tag %s threw: %s", kCallCppSignature, tag.c_str(), e.what());
  } catch (...) {
    logger_.error("%s: the handler of tag %s threw an unknown exception", kCallCppSignature, tag.c_str());
  }
}

MessageHandler MessageBridgeCpp::findHandler(const std::string& tag) const {
  const auto found = handlers_.find(tag);
  if (found == handlers_.end()) {
    logger_.error("%s: tag %s doesn't exist!", kFindHandlerSignature, tag.c_str());
    return MessageHandler();
  }
  return found->second;
}

}  // namespace zo::core
