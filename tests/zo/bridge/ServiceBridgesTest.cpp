/*
 * Checks the exact tags and texts that the analytics, notification and game service bridges send
 * to the host, and how they read its replies. Each bridge comes from PluginManager::createPlugin,
 * and its traffic lands in the fixture's fake host and message bridge. Async calls are started
 * with noAwait and finished by answerOldest, after which the stored result can be read. The
 * expected JSON has its keys in alphabetical order, whatever order the code sets them in.
 */
#include <support/FakePluginManager.hpp>

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/firebase_analytics/BridgeTraits.hpp>
#include <zo/notification/BridgeTraits.hpp>
#include <zo/play/BridgeTraits.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// googletest builds a new fixture for each test, so recorded messages and prepared replies do not
// carry over.
class ServiceBridgesTest : public ::testing::Test {
 protected:
  zo::testing::FakePluginManager plugins_;
  zo::testing::FakeMessageBridge& host() { return plugins_.bridge; }
};

// Owns the task while it waits and writes out only when the reply arrives, so an empty optional
// means that the call has not finished. out must outlive the call.
template <class T>
zo::core::Task<void> store(zo::core::Task<T> task, std::optional<T>& out) {
  out = co_await std::move(task);
}

TEST_F(ServiceBridgesTest, AnalyticsMessagesCarryTheirPayloads) {
  auto analytics = zo::core::PluginManager::createPlugin<zo::firebase::analytics::IBridge>();
  EXPECT_EQ(plugins_.host.arguments("addPlugin"), std::vector<std::string>{"FirebaseAnalytics"});

  for (const auto& [reply, ready] :
       std::vector<std::pair<std::string, bool>>{{"true", true}, {"TRUE", false}, {"", false}}) {
    std::optional<bool> result;
    zo::core::noAwait(store(analytics->initialize(), result));
    // Stops the test if no initialize call is waiting.
    ASSERT_TRUE(host().answerOldest("FirebaseAnalyticsBridgeInitialize", reply));
    EXPECT_EQ(result, ready) << reply;
  }
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeInitialize"), "");

  analytics->setUserProperty("k", "v");
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeSetUserProperty"), R"({"key":"k","value":"v"})");
  // The screen name travels as plain text, not JSON, so its quotes and braces are not escaped.
  analytics->trackScreen("a \"quoted\" {screen}");
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeTrackScreen"), "a \"quoted\" {screen}");
  // Without parameters the member is still sent, as an empty object and not as null.
  analytics->logEvent("conversion_clicked_ad", {});
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeLogEvent"),
            R"({"name":"conversion_clicked_ad","parameters":{}})");
  analytics->logEvent("e", {{"screen", std::string("s")}, {"score", 1.5}, {"level", 3L}});
  EXPECT_EQ(host().lastMessage("FirebaseAnalyticsBridgeLogEvent"),
            R"({"name":"e","parameters":{"level":3,"score":1.5,"screen":"s"}})");

  analytics->destroy();
  EXPECT_EQ(plugins_.host.arguments("removePlugin"), std::vector<std::string>{"FirebaseAnalytics"});
}

TEST_F(ServiceBridgesTest, NotificationsNameTheApplicationOnlyWhenTheTitleIsEmpty) {
  auto notifications = zo::core::PluginManager::createPlugin<zo::notification::IBridge>();
  host().replyAlways("Platform_getApplicationName", "Pairo Classic");

  // The builder's title is empty, so the bridge asks the host for the application name and uses it
  // as the title.
  notifications->schedule(zo::notification::NotificationBuilder());
  EXPECT_EQ(host().lastMessage("NotificationBridgeSchedule"),
            R"({"body":"","delay":0,"interval":0,"style":0,"tag":0,"ticker":"","title":"Pairo Classic"})");
  EXPECT_EQ(host().sent("Platform_getApplicationName").size(), 1u);

  // With a title set the host is not asked, so the count below stays at 1. The negative delay is
  // passed on as it is.
  notifications->schedule(zo::notification::NotificationBuilder().setTitle("T").setTicker("k").setDelay(-5));
  EXPECT_EQ(host().lastMessage("NotificationBridgeSchedule"),
            R"({"body":"","delay":-5,"interval":0,"style":0,"tag":0,"ticker":"k","title":"T"})");
  EXPECT_EQ(host().sent("Platform_getApplicationName").size(), 1u);

  // The numbers are, in order, tag, style, delay and interval. This form takes no title, so the
  // application name is used.
  notifications->schedule("Come back", 1, 3, 86400, 7200);
  EXPECT_EQ(
      host().lastMessage("NotificationBridgeSchedule"),
      R"({"body":"Come back","delay":86400,"interval":7200,"style":3,"tag":1,"ticker":"","title":"Pairo Classic"})");

  notifications->unschedule(1);
  EXPECT_EQ(host().lastMessage("NotificationBridgeUnschedule"), R"({"tag":1})");
  notifications->clearAll();
  EXPECT_EQ(host().sent("NotificationBridgeClearAll").size(), 1u);
  EXPECT_EQ(host().lastMessage("NotificationBridgeClearAll"), "");
}

TEST_F(ServiceBridgesTest, GameServicesSendTheirIdsScoresAndIncrements) {
  auto play = zo::core::PluginManager::createPlugin<zo::play::IBridge>();
  // Prepares a single reply: the first call reads true, and the second finds no "true" left and
  // reads false.
  host().reply("PlayBridgeIsLoggedIn", "true");
  EXPECT_TRUE(play->isLoggedIn());
  EXPECT_FALSE(play->isLoggedIn());

  {
    auto unawaited = play->logIn(false);  // never started: no sign-in screen
  }
  EXPECT_TRUE(host().sent("PlayBridgeLogIn").empty());

  std::optional<bool> signedIn;
  zo::core::noAwait(store(play->logIn(false), signedIn));
  EXPECT_EQ(host().lastMessage("PlayBridgeLogIn"), R"({"silently":false})");
  host().answerOldest("PlayBridgeLogIn", "yes");
  // Comparing the optional with false also fails if it is empty, so this proves that the call
  // finished and that "yes" does not count as true.
  EXPECT_EQ(signedIn, false);

  // The increment is sent as a floating-point number, so 1 appears as 1.0.
  play->incrementAchievement("a1", 1);
  EXPECT_EQ(host().lastMessage("PlayBridgeIncrementAchievement"), R"({"achievement_id":"a1","increment":1.0})");
  // The score is 2^40, which would be lost if it passed through a 32-bit integer on the way.
  play->submitScore("board", 1099511627776);
  EXPECT_EQ(host().lastMessage("PlayBridgeSubmitScore"), R"({"leaderboard_id":"board","score":1099511627776})");
  play->showLeaderboard("board");
  EXPECT_EQ(host().lastMessage("PlayBridgeShowLeaderboard"), R"({"leaderboard_id":"board"})");
  play->unlockAchievement("a2");
  EXPECT_EQ(host().lastMessage("PlayBridgeUnlockAchievement"), R"({"achievement_id":"a2"})");
  play->showAchievements();
  play->showAllLeaderboards();
  EXPECT_EQ(host().sent("PlayBridgeShowAchievements").size(), 1u);
  EXPECT_EQ(host().sent("PlayBridgeShowAllLeaderboards").size(), 1u);
}

}  // namespace
