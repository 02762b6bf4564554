#include <zo/core/MessageBridgeCpp.hpp>

#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/MessageBridgeUtils.hpp>

#include <engine/Guarded.hpp>

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

namespace zo::core {
namespace {

// The handler lookup's line is written with this exact text on every compiler (the compilers
// spell a signature each in their own way); every other line names its writer with
// __PRETTY_FUNCTION__.
constexpr const char* kFindHandlerSignature =
    "zo::core::MessageHandler zo::core::MessageBridgeCpp::findHandler(const std::string &) const";

// Appends `text` as a JSON string written by the JSON library: escaped, non-ASCII as UTF-8;
// text that is not UTF-8 throws the library's type_error. The value is made once per thread and
// keeps its capacity between uses.
void appendLibraryJsonString(std::string& target, const std::string& text) {
  thread_local nlohmann::json value = std::string();
  value.get_ref<std::string&>() = text;
  target += value.dump();
}

// What a byte of a message needs inside a JSON string: nothing (printable ASCII), a backslash
// before it ('"' and '\\'), or the JSON library (control characters, non-ASCII).
enum class ByteNeed : unsigned char { Nothing, Backslash, Library };

constexpr std::array<ByteNeed, 256> kByteNeeds = [] {
  std::array<ByteNeed, 256> needs{};
  for (std::size_t byte = 0; byte < needs.size(); ++byte) {
    needs[byte] = byte < 0x20 || byte >= 0x80   ? ByteNeed::Library
                  : byte == '"' || byte == '\\' ? ByteNeed::Backslash
                                                : ByteNeed::Nothing;
  }
  return needs;
}();

// Appends `text` as a JSON string. Printable ASCII (every tag, and most messages: compact JSON of
// ASCII text) needs no more than a backslash before each '"' and '\\', which is what the JSON
// library writes for it; text with anything else is written by the library.
void appendJsonString(std::string& out, const std::string& text) {
  const std::size_t start = out.size();
  const char* data = text.data();
  const std::size_t size = text.size();
  out += '"';
  std::size_t run = 0;
  for (std::size_t at = 0; at < size; ++at) {
    const ByteNeed need = kByteNeeds[static_cast<unsigned char>(data[at])];
    if (need == ByteNeed::Nothing) continue;
    if (need == ByteNeed::Library) {
      out.resize(start);
      appendLibraryJsonString(out, text);
      return;
    }
    // Runs between the characters to escape are appended whole.
    out.append(data + run, at - run);
    out += '\\';
    run = at;
  }
  out.append(data + run, size - run);
  out += '"';
}

}  // namespace

MessageBridgeCpp::MessageBridgeCpp(ILogger& logger) : MessageBridgeCpp(logger, &MessageBridgeUtils::call) {}

MessageBridgeCpp::MessageBridgeCpp(ILogger& logger, Transport transport)
    : logger_(logger), callbackCounter_(0), transport_(std::move(transport)) {
  handlers_.max_load_factor(1.0f);
}

void MessageBridgeCpp::registerHandler(const MessageHandler& handler, const std::string& tag) {
  addHandler(tag, MessageHandler(handler));
}

// Moves the tag and the handler into the table; the bridge's own reply handlers come here
// directly, without a copy.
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
  return callAsyncCopied(Request{tag, message});
}

Task<std::string> MessageBridgeCpp::callAsyncCopied(Request request) {
  // The start function runs inside this frame's first suspension and reaches the texts through
  // the frame; capturing two pointers keeps it inside the std::function (no allocation).
  LambdaAwaiter<std::string> reply([this, &request](const detail::Resolver<std::string>& resolve) {
    const int number = callbackCounter_++;
    std::string callbackTag = request.tag + std::to_string(number);
    // The request is written before the reply handler is registered: text the JSON writer
    // refuses (not UTF-8) then leaves nothing registered behind.
    // {"callback_tag":...,"message":...}: the members in that (ascending) order, compact,
    // non-ASCII as UTF-8.
    std::string text;
    text.reserve(callbackTag.size() + 2 * request.message.size() + 32);
    text += "{\"callback_tag\":";
    appendJsonString(text, callbackTag);
    text += ",\"message\":";
    appendJsonString(text, request.message);
    text += '}';
    // The reply handler holds only the request's number: dispatch copies it out of the table
    // without copying any state. The tag and the resolver wait in the table of awaited replies.
    addHandler(callbackTag, [this, number](const std::string& reply) { onReply(number, reply); });
    awaited_.try_emplace(number, AwaitedReply{std::move(callbackTag), resolve});
    transport_(request.tag, text);
  });
  co_return co_await reply;
}

// The reply handler of a callAsync request: deregisters the callback tag, then resolves.
void MessageBridgeCpp::onReply(int number, const std::string& reply) {
  auto awaited = awaited_.extract(number);
  if (awaited.empty()) return;
  deregisterHandler(awaited.mapped().callbackTag);
  awaited.mapped().resolve(reply);
}

// The handler is copied out of the table before it runs, so it may register or deregister
// handlers, itself included. Handlers parse host text and may throw: the exception is logged
// with the tag and the message dropped, so it never leaves a dispatch (nor crosses JNI).
void MessageBridgeCpp::callCpp(const std::string& tag, const std::string& message) {
  const MessageHandler handler = findHandler(tag);
  if (!handler) return;
  const char* signature = __PRETTY_FUNCTION__;
  engine::guarded(
      [&] { handler(message); },
      [&](const char* error) { logger_.error("%s: the handler of tag %s threw: %s", signature, tag.c_str(), error); });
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
