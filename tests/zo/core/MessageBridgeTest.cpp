/*
 * Exercises the message protocol between the C++ side and its host. A plain call returns the
 * host's reply directly. callAsync gives a lazy task that, once started, registers a handler under
 * the tag plus a running number, sends a JSON request naming that callback tag, and ends when a
 * message for it arrives. FakeMessageBridge plays the host and records requests, and startTask
 * runs a task and keeps its outcome in a probe. Where the raw request text matters, a
 * MessageBridgeCpp with a lambda as its host is used instead.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/TaskProbe.hpp>

#include <zo/core/MessageBridgeCpp.hpp>

#include <engine/Director.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Entry = zo::testing::FakeMessageBridge::Entry;
using Mode = zo::testing::FakeMessageBridge::AsyncMode;
using zo::testing::FakeMessageBridge;
using zo::testing::startTask;

namespace {

TEST(MessageBridgeTest, CallReturnsTheHostReply) {
  FakeMessageBridge bridge;
  // A reply set with reply() is used up by one call and comes before the lasting one: "m1" gets
  // "first", "m2" gets "always". A tag with no reply set gives an empty string.
  bridge.reply("A_get", "first");
  bridge.replyAlways("A_get", "always");
  EXPECT_EQ(bridge.call("A_get", "m1"), "first");
  EXPECT_EQ(bridge.call("A_get", "m2"), "always");
  EXPECT_EQ(bridge.call("B_other", ""), "");
  ASSERT_EQ(bridge.sent("A_get").size(), 2u);
  EXPECT_EQ(bridge.lastMessage("A_get"), "m2");
}

TEST(MessageBridgeTest, AsyncRequestsShareOneCounterAndCarryExactBytes) {
  FakeMessageBridge bridge;
  const std::string tag = "X_ask";
  const std::string message = "caf\xC3\xA9 \"q\"";
  auto first = startTask(bridge.callAsync(tag, message));
  auto second = startTask(bridge.callAsync("Y_ask", ""));
  const auto& transcript = bridge.transcript();
  ASSERT_EQ(transcript.size(), 2u);
  EXPECT_EQ(transcript[0].callbackTag, "X_ask0");
  // The number belongs to the bridge, not to the tag, so the first request for Y_ask gets 1 and
  // not 0.
  EXPECT_EQ(transcript[1].callbackTag, "Y_ask1");
  EXPECT_EQ(transcript[0].message, message);

  // The request text itself: compact, keys in this order, non-ASCII written raw.
  std::string raw;
  zo::core::Logger quiet = zo::core::Logger::nullLogger();
  zo::core::MessageBridgeCpp plain(quiet, [&raw](const std::string&, const std::string& text) {
    raw = text;
    return std::string();
  });
  auto probe = startTask(plain.callAsync(tag, message));
  EXPECT_EQ(raw, "{\"callback_tag\":\"X_ask0\",\"message\":\"caf\xC3\xA9 \\\"q\\\"\"}");
  // The answer comes back as a separate call addressed to the callback tag. An empty message is a
  // valid answer and still finishes the task.
  plain.callCpp("X_ask0", "");
  EXPECT_TRUE(probe->done);

  // The answers arrive in reverse order. They are matched by callback tag, so each task still gets
  // its own.
  bridge.answer("Y_ask1", "y");
  bridge.answer("X_ask0", "x");
  EXPECT_EQ(first->get(), "x");
  EXPECT_EQ(second->get(), "y");
}

// The request as the host receives it, for messages of every kind of text. A refused message
// in the middle must not disturb the requests after it.
TEST(MessageBridgeTest, RequestTextsAreCompactJsonForEveryKindOfMessage) {
  struct Case {
    std::string message;
    std::string written;  // the "message" member as it reaches the host
  };
  // Quotes, backslashes and control characters such as \x01 are escaped, while \x7F and UTF-8
  // bytes go out raw. The expected text with \x7F is pieced together from three literals because a
  // raw string literal would not turn the escape into a byte.
  const std::vector<Case> cases{
      {"", R"("")"},
      {"plain text 42", R"("plain text 42")"},
      {R"({"a":"b\c"})", R"("{\"a\":\"b\\c\"}")"},
      {"tab\tnew\nline\x01\x7F", R"("tab\tnew\nline\u0001)"
                                 "\x7F"
                                 R"(")"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
      {"\xC3", ""},  // not UTF-8: refused, nothing sent
      {"after", R"("after")"},
  };
  std::vector<std::string> sent;
  zo::core::Logger quiet = zo::core::Logger::nullLogger();
  zo::core::MessageBridgeCpp bridge(quiet, [&sent](const std::string&, const std::string& text) {
    sent.push_back(text);
    return std::string();
  });
  int number = 0;
  for (const auto& c : cases) {
    auto probe = startTask(bridge.callAsync("T_ask", c.message));
    // The counter moves on for the refused message as well: "\xC3" is the sixth case and uses up
    // T_ask5, so "after" goes out as T_ask6.
    const std::string callbackTag = "T_ask" + std::to_string(number++);
    // An empty expectation marks a refusal. It cannot be confused with the empty message, whose
    // written form is a pair of quotes.
    if (c.written.empty()) {
      ASSERT_TRUE(probe->done);
      EXPECT_ANY_THROW(probe->get());
      continue;
    }
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "{\"callback_tag\":\"" + callbackTag + "\",\"message\":" + c.written + "}");
    bridge.callCpp(callbackTag, "ok");
    EXPECT_EQ(probe->get(), "ok");
  }
  // One text fewer than there are cases, because the refused one never reached the host.
  EXPECT_EQ(sent.size(), cases.size() - 1);
}

TEST(MessageBridgeTest, OutstandingRequestsOfOneTagResolveIndependently) {
  FakeMessageBridge bridge;
  auto a = startTask(bridge.callAsync("T", "a"));
  auto b = startTask(bridge.callAsync("T", "b"));
  EXPECT_EQ(bridge.pending("T"), (std::vector<std::string>{"T0", "T1"}));
  bridge.answer("T1", "reply-b");
  EXPECT_FALSE(a->done);
  EXPECT_EQ(b->get(), "reply-b");
  bridge.answer("T0", "reply-a");
  EXPECT_EQ(a->get(), "reply-a");
  // Finishing a request removes its handler, so the table does not grow with the number of
  // requests made.
  EXPECT_FALSE(bridge.hasHandler("T0"));
  EXPECT_FALSE(bridge.hasHandler("T1"));
}

TEST(MessageBridgeTest, ASecondReplyIsLoggedAndDropped) {
  FakeMessageBridge bridge;
  auto probe = startTask(bridge.callAsync("T", ""));
  bridge.answer("T0", "one");
  // The first reply removed the handler of T0, so this one finds nobody: it costs one error line,
  // and the result stays "one".
  bridge.deliver("T0", "two");
  EXPECT_EQ(probe->get(), "one");
  ASSERT_EQ(bridge.log().lines().size(), 1u);
  EXPECT_EQ(bridge.log().lines()[0].text,
            "zo::core::MessageHandler zo::core::MessageBridgeCpp::findHandler(const std::string &) const: tag T0 "
            "doesn't exist!");
  EXPECT_EQ(bridge.log().lines()[0].level, zo::core::LogLevel::Error);
}

TEST(MessageBridgeTest, AnInlineReplyResolvesSynchronously) {
  FakeMessageBridge bridge;
  // Here the host replies while the request is still being sent. The handler therefore has to be
  // in the table before sending, or the reply would be lost and the task would never finish.
  bridge.setAsyncMode(Mode::Inline);
  bridge.reply("T", "now");
  auto probe = startTask(bridge.callAsync("T", ""));
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), "now");
  EXPECT_TRUE(bridge.handlerTags().empty());
}

TEST(MessageBridgeTest, LaterRequestsWaitForFlush) {
  FakeMessageBridge bridge;
  bridge.setAsyncMode("T", Mode::Later);
  bridge.replyAlways("T", "later");
  auto probe = startTask(bridge.callAsync("T", ""));
  EXPECT_FALSE(probe->done);
  // flush() reports how many held replies it delivered, which is one here. Until then the task
  // stays suspended.
  EXPECT_EQ(bridge.flush(), 1u);
  EXPECT_EQ(probe->get(), "later");
}

TEST(MessageBridgeTest, ANeverAwaitedRequestSendsNothingAndTakesNoNumber) {
  FakeMessageBridge bridge;
  { auto dropped = bridge.callAsync("Dropped", ""); }
  auto probe = startTask(bridge.callAsync("Kept", ""));
  ASSERT_EQ(bridge.transcript().size(), 1u);
  // A number is taken when the task starts, not when callAsync is called, so the dropped task left
  // 0 free for this one.
  EXPECT_EQ(bridge.transcript()[0].callbackTag, "Kept0");
  bridge.answer("Kept0", "");
}

TEST(MessageBridgeTest, TextThatIsNotUtf8FailsTheTaskAndLeavesNothingRegistered) {
  FakeMessageBridge bridge;
  // The byte 0xFF never occurs in UTF-8. The error appears inside the task, so callAsync itself
  // returns normally and the caller meets the exception on awaiting.
  auto probe = startTask(bridge.callAsync("T", "\xFF"));
  ASSERT_TRUE(probe->done);
  EXPECT_ANY_THROW(probe->get());
  EXPECT_TRUE(bridge.handlerTags().empty());
  EXPECT_TRUE(bridge.transcript().empty());
}

TEST(MessageBridgeTest, RegistrationErrorsNameTheTag) {
  FakeMessageBridge bridge;
  std::vector<std::string> got;
  bridge.registerHandler([&got](const std::string& m) { got.push_back(m); }, "E");
  try {
    bridge.registerHandler([](const std::string&) {}, "E");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to register handler: E");
  }
  // The refused registration must leave the earlier handler in place, so this message still
  // reaches it.
  bridge.deliver("E", "still first");
  EXPECT_EQ(got, (std::vector<std::string>{"still first"}));
  bridge.deregisterHandler("E");
  try {
    bridge.deregisterHandler("E");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to deregister handler: E");
  }
}

TEST(MessageBridgeTest, HandlersMayChangeTheTableWhileTheyRun) {
  FakeMessageBridge bridge;
  int calls = 0;
  bridge.registerHandler(
      [&](const std::string&) {
        ++calls;
        // The handler erases its own entry while it is running and then goes on using its
        // captures. The dispatcher must therefore keep the callable alive outside the table, and
        // the 64 insertions that follow may also move the table's storage.
        bridge.deregisterHandler("Self");
        for (int i = 0; i < 64; ++i) bridge.registerHandler([](const std::string&) {}, "New" + std::to_string(i));
      },
      "Self");
  bridge.deliver("Self", "");
  // The handler is gone by now, so the count stays at 1.
  bridge.deliver("Self", "");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bridge.handlerTags().size(), 64u);
}

TEST(MessageBridgeTest, AThrowingHandlerIsLoggedAndTheDispatchGoesOn) {
  FakeMessageBridge bridge;
  bridge.registerHandler([](const std::string&) { throw std::runtime_error("bad json"); }, "Bad");
  // The exception must stop at the dispatcher instead of reaching the host's call. The log then
  // has to show both the tag and the text of the error.
  EXPECT_NO_THROW(bridge.deliver("Bad", "{oops"));
  EXPECT_EQ(bridge.log().count("Bad"), 1u);
  EXPECT_EQ(bridge.log().count("bad json"), 1u);
}

TEST(MessageBridgeTest, DeliverLaterArrivesAtTheNextFrame) {
  // The director is shared by the whole process, so the test starts from a reset one.
  engine::Director::getInstance()->reset();
  FakeMessageBridge bridge;
  std::string got;
  bridge.registerHandler([&got](const std::string& m) { got = m; }, "Ev");
  bridge.deliverLater("Ev", "queued");
  // Nothing is delivered inside deliverLater itself; the message waits until the director steps.
  EXPECT_EQ(got, "");
  engine::Director::getInstance()->step(1.0f / 60);
  EXPECT_EQ(got, "queued");
}

}  // namespace
