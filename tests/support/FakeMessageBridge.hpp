#pragma once

#include <support/LogSink.hpp>

#include <zo/core/Logger.hpp>
#include <zo/core/MessageBridgeCpp.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zo::testing {

namespace detail {
/// Holds the bridge's own log ahead of the bridge, which is constructed on it.
struct FakeMessageBridgeLog {
  LogSink sink;
  zo::core::Logger logger{sink.makeLogger("zo-x")};
};
}  // namespace detail

/// The library's real message bridge over a scripted host: the counter, the callback tags, the
/// request texts, the error texts and the dispatch are MessageBridgeCpp's own; only the host
/// transport is replaced. Everything that crosses it is recorded in one transcript.
///
/// Replies to `call` (and the automatic answers of async requests) come from, in this order: the
/// tag's queue of one-shot replies (`reply`), its sticky reply (`replyAlways`), the responder
/// (`respondWith`), else "". Async requests are parked until answered (`answer`,
/// `answerOldest`), unless their tag's mode says `Inline` (answered inside the request, that is
/// inside the awaiting coroutine's suspension) or `Later` (answered at `flush()`).
class FakeMessageBridge : private detail::FakeMessageBridgeLog, public zo::core::MessageBridgeCpp {
 public:
  struct Entry {
    enum class Kind { Call, Async, Delivery };
    Kind kind;
    std::string tag;      // request tag; for a delivery, the delivered tag
    std::string message;  // for an async request, the caller's message (the request's "message")
    std::string callbackTag;
    std::string reply;  // what a call returned
  };
  enum class AsyncMode { Manual, Inline, Later };
  using Responder = std::function<std::optional<std::string>(const std::string& tag, const std::string& message)>;

  /// The bridge logs into `log()`.
  FakeMessageBridge();
  /// The bridge logs into `logger`.
  explicit FakeMessageBridge(zo::core::ILogger& logger);

  void reply(const std::string& tag, const std::string& text);
  void replyAlways(const std::string& tag, const std::string& text);
  void respondWith(Responder responder);

  void setAsyncMode(AsyncMode mode);
  void setAsyncMode(const std::string& tag, AsyncMode mode);

  /// Callback tags of the parked async requests (of `tag`, or all), oldest first.
  std::vector<std::string> pending(const std::string& tag = std::string()) const;
  /// Answers a parked request (or any callback tag): delivered as the host would.
  void answer(const std::string& callbackTag, const std::string& text);
  /// Answers the oldest parked request of `tag`; false when there is none.
  bool answerOldest(const std::string& tag, const std::string& text);
  /// Answers every request parked in `Later` mode with its scripted reply; returns how many.
  std::size_t flush();

  /// A host message, delivered now (as callCpp).
  void deliver(const std::string& tag, const std::string& message);
  /// A host message through the engine-thread queue: delivered at the next Director::step.
  void deliverLater(const std::string& tag, const std::string& message);

  bool hasHandler(const std::string& tag) const;
  std::vector<std::string> handlerTags() const;

  const std::vector<Entry>& transcript() const { return transcript_; }
  /// Calls and async requests under `tag`, in order.
  std::vector<Entry> sent(const std::string& tag) const;
  /// The message of the last call or async request under `tag` ("" when none).
  std::string lastMessage(const std::string& tag) const;
  void clearTranscript() { transcript_.clear(); }

  /// The bridge's own lines when it was made without a logger.
  LogSink& log() { return sink; }

 private:
  struct Parked {
    std::string tag;
    std::string callbackTag;
    AsyncMode mode;
  };

  std::string send(const std::string& tag, const std::string& message);
  std::string scriptedReply(const std::string& tag, const std::string& message);
  AsyncMode modeOf(const std::string& tag) const;

  std::vector<Entry> transcript_;
  std::map<std::string, std::deque<std::string>> replies_;
  std::map<std::string, std::string> stickyReplies_;
  Responder responder_;
  AsyncMode defaultMode_ = AsyncMode::Manual;
  std::map<std::string, AsyncMode> modes_;
  std::vector<Parked> parked_;
};

}  // namespace zo::testing
