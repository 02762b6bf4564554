/*
 * Runs a small plugin bridge, the tag table, the codec functions and an async call against a fake
 * message bridge, with no real host. ProbeBridge registers two handlers when built; deliver pushes
 * a message to the handler of a tag, and handlerTags shows who is still registered. In the plugin
 * tests the bridge and logger are declared before the probe, because the probe takes its handlers
 * off the bridge when it dies. The codec tests share no state and call free functions directly.
 */
#include <support/FakePluginManager.hpp>

#include <zo/bridge/Calls.hpp>
#include <zo/bridge/Codec.hpp>
#include <zo/bridge/Plugin.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/IPlugin.hpp>
#include <zo/core/TagTable.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace {

using zo::testing::FakeMessageBridge;

// Adds nothing to the plugin interface, so the tests exercise only what the plugin base supplies.
class IProbe : public zo::core::IPlugin {};

// A bridge with two host events, in the shape every plugin bridge takes.
class ProbeBridge final : public zo::bridge::Plugin<IProbe> {
 public:
  // The body reads tags[0] and tags[1] unchecked, so a caller passing its own list must give at
  // least two.
  ProbeBridge(zo::core::IMessageBridge& bridge, zo::core::ILogger& logger, const Destroyer& destroyer,
              std::vector<std::string> tags = {"ProbeOnA", "ProbeOnB"})
      : Plugin(bridge, logger, destroyer) {
    // The order counts: tests expect a failing destroy to name the first tag, and a failed second
    // registration to undo the first.
    registerHandlers(this, {{tags[0], &ProbeBridge::onA}, {tags[1], &ProbeBridge::onB}});
  }
  // The letter tells which handler ran, so received shows both the routing and the order of
  // arrival.
  void onA(const std::string& message) { received.push_back("A:" + message); }
  void onB(const std::string& message) { received.push_back("B:" + message); }
  std::vector<std::string> received;
};

TEST(TagTableTest, EachTagIsThePrefixFollowedByTheVerb) {
  // Count equals the number of verbs before it, here 2, and gets no name in the table.
  enum Verb : std::size_t { SubmitScore, LogIn, Count };
  const zo::core::TagTable<Verb> tags{"PlayBridge", {{SubmitScore, "SubmitScore"}, {LogIn, "LogIn"}}};
  EXPECT_EQ(tags[SubmitScore], "PlayBridgeSubmitScore");
  EXPECT_EQ(tags[LogIn], "PlayBridgeLogIn");
  EXPECT_EQ(tags.prefix(), "PlayBridge");
  EXPECT_EQ(tags.name(LogIn), "LogIn");
}

TEST(PluginBaseTest, HandlersLiveFromConstructionToDestroyAndTheDestroyerRunsOnce) {
  FakeMessageBridge bridge;
  auto logger = bridge.log().makeLogger();
  int destroyed = 0;
  ProbeBridge probe(bridge, logger, [&] { ++destroyed; });
  EXPECT_EQ(bridge.handlerTags(), (std::vector<std::string>{"ProbeOnA", "ProbeOnB"}));
  // Delivered in the reverse of the registration order, so a match proves routing by tag and not
  // by position.
  bridge.deliver("ProbeOnB", "x");
  bridge.deliver("ProbeOnA", "y");
  EXPECT_EQ(probe.received, (std::vector<std::string>{"B:x", "A:y"}));

  probe.destroy();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(bridge.handlerTags().empty());
  bridge.deliver("ProbeOnA", "late");  // logged and dropped
  EXPECT_EQ(probe.received.size(), 2u);
  // The first destroy already removed the tags, so this one fails on ProbeOnA, the first
  // registered. A try block is used because the text of the error is checked as well as its type.
  try {
    probe.destroy();
    FAIL() << "a second destroy must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to deregister handler: ProbeOnA");
  }
}

TEST(PluginBaseTest, ABridgeDroppedWithoutDestroyStillLeavesTheMessageBridge) {
  FakeMessageBridge bridge;
  auto logger = bridge.log().makeLogger();
  int destroyed = 0;
  {
    // The inner scope ends the probe's life before the checks, so its destructor alone must remove
    // the handlers.
    ProbeBridge probe(bridge, logger, [&] { ++destroyed; });
  }
  EXPECT_TRUE(bridge.handlerTags().empty());
  EXPECT_EQ(destroyed, 0);  // the host is not told
  // A handler left behind would run here on an object that no longer exists.
  bridge.deliver("ProbeOnA", "after");
}

TEST(PluginBaseTest, ADestroyThatMeetsAMissingTagStillRemovesTheOtherHandlers) {
  FakeMessageBridge bridge;
  auto logger = bridge.log().makeLogger();
  ProbeBridge probe(bridge, logger, [] {});
  // Removes the tag without the probe's knowledge, so its own deregistration finds nothing there.
  bridge.deregisterHandler("ProbeOnA");
  try {
    probe.destroy();
    FAIL() << "the missing tag must be reported";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to deregister handler: ProbeOnA");
  }
  // ProbeOnB comes after the failing ProbeOnA, so an empty list proves that removal goes on past
  // the first error.
  EXPECT_TRUE(bridge.handlerTags().empty());
}

TEST(PluginBaseTest, AFailedRegistrationUndoesTheEarlierOnes) {
  FakeMessageBridge bridge;
  auto logger = bridge.log().makeLogger();
  bridge.registerHandler([](const std::string&) {}, "Taken");
  // "Free" registers, then "Taken" collides and the constructor throws. "Free" must be removed
  // again, or its handler would point into an object that was never completed.
  EXPECT_THROW(ProbeBridge(bridge, logger, [] {}, {"Free", "Taken"}), std::runtime_error);
  // The undo touches only the probe's own tags; the handler that held "Taken" before stays.
  EXPECT_EQ(bridge.handlerTags(), std::vector<std::string>{"Taken"});
}

TEST(CodecTest, RepliesAndPayloadsFollowTheSharedEncodings) {
  // Only the exact text "true" is true: case, a leading space or "1" makes it false, and no reply
  // throws.
  for (const auto& [reply, value] : std::vector<std::pair<std::string, bool>>{
           {"true", true}, {"True", false}, {" true", false}, {"1", false}, {"", false}}) {
    EXPECT_EQ(zo::bridge::toBool(reply), value) << reply;
  }
  // Leading space is skipped and reading stops at the first non-digit, so " 42x" gives 42. Text
  // with no number at all throws instead.
  EXPECT_EQ(zo::bridge::toInt32(" 42x"), 42);
  EXPECT_THROW(zo::bridge::toInt32("x"), std::invalid_argument);
  // 99999999999 is above 2147483647, the largest 32-bit value, but fits in 64 bits.
  EXPECT_THROW(zo::bridge::toInt32("99999999999"), std::out_of_range);
  EXPECT_EQ(zo::bridge::toInt64("99999999999"), 99999999999);

  // The map has no fixed order, yet the expected text is stable because nlohmann's default object
  // sorts its keys.
  std::unordered_map<std::string, std::variant<long, double, std::string>> parameters{
      {"screen", std::string("home")}, {"score", 1.5}, {"level", 3L}};
  EXPECT_EQ(zo::bridge::compact(zo::bridge::toJsonObject(parameters)), R"({"level":3,"score":1.5,"screen":"home"})");
  // The byte FF never occurs in UTF-8, so writing the text out throws.
  EXPECT_THROW(zo::bridge::compact({{"text", "bad\xff"}}), nlohmann::json::exception);
}

// nlohmann reports a number too large for a double, such as 1e400, as out_of_range. Here it must
// arrive as parse_error, so callers have one type to catch.
TEST(CodecTest, JsonRepliesThatDoNotParseThrowTheParseErrorOnly) {
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // The nesting limit is 32 levels, and an object counts as one: nested(33) fails, and so does an
  // object around nested(32).
  for (const std::string& reply : {std::string("1e400"), std::string(R"({"a":[-1e400]})"), std::string("{"), nested(33),
                                   "{\"a\":" + nested(32) + "}", nested(30000)}) {
    EXPECT_THROW(zo::bridge::toJson(reply), nlohmann::json::parse_error) << reply.substr(0, 40);
  }
  EXPECT_EQ(zo::bridge::toJson(nested(32)).dump(), nested(32));
  EXPECT_EQ(zo::bridge::toJson("1e300").get<double>(), 1e300);
}

TEST(CodecTest, LenientReadersAnswerNothingForMalformedMessages) {
  EXPECT_FALSE(zo::bridge::readObject("{").has_value());
  EXPECT_FALSE(zo::bridge::readObject("[1]").has_value());
  // The object is level 1, so 32 arrays inside make 33 and are refused, while 31 make 32 and pass.
  EXPECT_FALSE(zo::bridge::readObject(R"({"a":)" + std::string(32, '[') + std::string(32, ']') + "}").has_value());
  EXPECT_TRUE(zo::bridge::readObject(R"({"a":)" + std::string(31, '[') + std::string(31, ']') + "}").has_value());
  const auto object =
      zo::bridge::readObject(R"({"code":3,"message":"m","rewarded":"true","big":18446744073709551615})");
  ASSERT_TRUE(object.has_value());
  EXPECT_EQ(zo::bridge::readInteger(*object, "code"), 3);
  EXPECT_FALSE(zo::bridge::readInteger(*object, "message").has_value());
  // The value is 2^64 - 1, too large for a signed 64-bit integer; the answer is nothing rather
  // than a wrapped number.
  EXPECT_FALSE(zo::bridge::readInteger(*object, "big").has_value());
  EXPECT_EQ(zo::bridge::readString(*object, "message"), "m");
  // The member is the string "true", not a JSON boolean, and is not converted.
  EXPECT_FALSE(zo::bridge::readBool(*object, "rewarded").has_value());
  EXPECT_EQ(zo::bridge::maskSecret("abcdef123456"), "...3456");
}

TEST(CodecTest, LogTextsAreCutBetweenCharactersAndShortSecretsAreHiddenWhole) {
  // "é" is two bytes: a cut at byte 2 would split it.
  // Kept by hand: the literal is split only to end its hex escape.
  // clang-format off
  EXPECT_EQ(zo::bridge::truncateForLog("a\xC3\xA9" "b", 2), "a...");
  // clang-format on
  EXPECT_EQ(zo::bridge::truncateForLog("abc", 3), "abc");
  // Eight bytes are still hidden whole; the nine-byte case in the next test is the shortest that
  // shows its end.
  EXPECT_EQ(zo::bridge::maskSecret("12345678"), "...");
  EXPECT_EQ(zo::bridge::maskSecret("token-\xF0\x9F\x98\x80"), "...\xF0\x9F\x98\x80");
}

// If the last four bytes start inside a character, the cut moves back to its lead byte; if no lead
// byte reaches that far, it moves forward past the stray bytes. In the first row they are 82 AC x
// y, and E2 leads three bytes, so five bytes are shown.
TEST(CodecTest, AMaskedSecretShowsOnlyTheCharactersOfItsLastFourBytes) {
  const std::string stray(20, '\x80');  // continuation bytes with no character to continue
  struct Case {
    std::string secret, shown;
  };
  // Kept by hand: one case a row, literals split only to end their hex escapes.
  // clang-format off
  for (const Case& c : {Case{"abcdefg\xE2\x82\xAC" "xy", "\xE2\x82\xAC" "xy"},  // a character reaching into the end
                        Case{"abcdefgh\xC3\xA9", "gh\xC3\xA9"},
                        Case{stray, ""},
                        Case{"A" + stray, ""},
                        Case{"secret-" + stray.substr(0, 3) + "xyz", "xyz"},
                        Case{"secret-\xC3\x80\x80\x80" "x", "\xC3\x80\x80\x80" "x"},
                        Case{"abcdef\xC3\x80\x80\x80" "xy", "xy"},  // a two-byte lead does not reach them
                        Case{"secret\xF0\x80\x80\x80" "xyz", "\xF0\x80\x80\x80" "xyz"},
                        Case{"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\xFF"}}) {
    // clang-format on
    EXPECT_EQ(zo::bridge::maskSecret(c.secret), "..." + c.shown) << c.secret;
  }
}

// Unlike maskSecret, this counts characters, not bytes, and needs only more than four: "12345"
// shows "2345" and hides just the 1.
TEST(CodecTest, AMaskedAppIdShowsItsLastFourCharactersAndNothingOfAShortOne) {
  struct Case {
    std::string id, masked;
  };
  for (const Case& c : {Case{"1234567", "...4567"}, Case{"12345", "...2345"}, Case{"1234", "..."}, Case{"", "..."},
                        Case{"app-\xC3\xA9t\xC3\xA9s", "...\xC3\xA9t\xC3\xA9s"},  // four characters of six bytes
                        Case{"abcd\x80\xFF", "..."},                              // stray bytes are no characters
                        Case{"abcde\xE2\x82", "...bcde"}}) {                      // a cut-off character is none
    EXPECT_EQ(zo::bridge::maskAppId(c.id), c.masked) << c.id;
  }
}

// The task is taken by value so that the coroutine frame owns it while it waits. out is a
// reference and must outlive the call; it stays empty until the reply comes.
zo::core::Task<void> awaitBool(zo::core::Task<bool> task, std::optional<bool>& out) { out = co_await std::move(task); }

TEST(CallsTest, AsyncCallsSendNothingUntilStartedAndKeepTheirTexts) {
  FakeMessageBridge bridge;
  std::optional<bool> result;
  {
    std::string tag = "ProbeAsk";
    std::string message = "question";
    auto task = zo::bridge::asyncBool(bridge, tag, message);
    EXPECT_TRUE(bridge.transcript().empty());
    // Changed after the task is made but before it starts: a task that only referred to these
    // strings would send "changed".
    tag.assign("changed");
    message.assign("changed");
    // Starts the task, which sends its message and then waits. Both strings die at the end of this
    // scope with the call still pending.
    zo::core::noAwait(awaitBool(std::move(task), result));
  }
  ASSERT_EQ(bridge.pending("ProbeAsk").size(), 1u);
  EXPECT_EQ(bridge.lastMessage("ProbeAsk"), "question");
  // The answer resumes the waiting coroutine before answerOldest returns, so result can be read on
  // the next line.
  bridge.answerOldest("ProbeAsk", "true");
  EXPECT_EQ(result, true);
}

}  // namespace
