/*
 * Calls the notification and platform agents against a scripted host and checks the messages that
 * reach it. Each test makes a call, picks the message out by name and parses its JSON to compare
 * single fields. Replies are either fixed in advance or given later by the test, so it decides
 * when an answer arrives. The notification agent is a shared instance and the platform agent a
 * local object.
 */
#include "ServicesFixture.hpp"

#include "config/GameConfig.hpp"
#include "managers/NotificationAgent.hpp"
#include "managers/PlatformAgent.hpp"

#include <zo/core/Random.hpp>

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

class AgentsTest : public servicestest::ServicesFixture {
 protected:
  NotificationAgent& notifications() { return *NotificationAgent::getInstance(); }
};

TEST_F(AgentsTest, NothingIsSentBeforeTheNotificationAgentIsInitialized) {
  notifications().clearAll();
  notifications().unscheduleAll();
  notifications().scheduleAll();
  EXPECT_TRUE(host().transcript().empty());
  EXPECT_EQ(engine::LogCapture::count("NotificationAgent function:scheduleAll"), 1u);
}

TEST_F(AgentsTest, TheWelcomeBackReminderCarriesItsFields) {
  host().replyAlways("Platform_getApplicationName", "Pairo Classic");
  // The "vi:" mark shows that the body went through this source and is not the bare key.
  notifications().setTextSource([](const std::string& key) { return "vi:" + key; });
  notifications().initialize();
  notifications().clearAll();
  notifications().unscheduleAll();
  EXPECT_EQ(plugins_->host.arguments("addPlugin"), std::vector<std::string>{"Notification"});
  EXPECT_EQ(host().lastMessage("NotificationBridgeClearAll"), "");
  EXPECT_EQ(host().lastMessage("NotificationBridgeUnschedule"), R"({"tag":1})");

  notifications().scheduleAll();
  notifications().scheduleAll();  // two backgrounds in a row: two requests
  const auto requests = host().sent("NotificationBridgeSchedule");
  ASSERT_EQ(requests.size(), 2u);
  const auto payload = nlohmann::json::parse(requests[0].message);
  EXPECT_EQ(payload["tag"], 1);
  EXPECT_EQ(payload["delay"], 86400);
  EXPECT_EQ(payload["interval"], 86400);
  EXPECT_EQ(payload["style"], 0);
  EXPECT_EQ(payload["ticker"], "");
  EXPECT_EQ(payload["title"], "Pairo Classic");
  // Tests for a prefix only, because the body is drawn from two keys and the second begins with
  // the first.
  EXPECT_EQ(payload["body"].get<std::string>().rfind("vi:notification_welcome_back", 0), 0u);

  // Over many seeded draws both texts occur.
  zo::core::Random::getRandomEngine().seed(7);
  std::set<std::string> bodies;
  for (int i = 0; i < 40; ++i) {
    notifications().scheduleWelcomeBack(1);
    bodies.insert(nlohmann::json::parse(host().lastMessage("NotificationBridgeSchedule"))["body"].get<std::string>());
  }
  EXPECT_EQ(bodies, (std::set<std::string>{"vi:notification_welcome_back", "vi:notification_welcome_back_2"}));
}

TEST_F(AgentsTest, ThePlatformAgentMeasuresTheConnectionOnceAndSendsFeedback) {
  PlatformAgent agent;
  // The first call can only say false: it sends the request, and the result counts once the host
  // has answered.
  EXPECT_FALSE(agent.isConnected());
  const auto tests = host().sent("Platform_testConnection");
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(tests[0].message)["host_name"], config::GameConfig::connectionTestHost());
  host().answerOldest("Platform_testConnection", "true");
  EXPECT_TRUE(agent.isConnected());

  agent.sendFeedback("PairoClassic", "the game is great");
  const auto mail = nlohmann::json::parse(host().lastMessage("Platform_sendMail"));
  EXPECT_EQ(mail.dump().find("Hello Ravelight, the game is great") != std::string::npos, true);
  EXPECT_NE(mail.dump().find(config::GameConfig::feedbackMail()), std::string::npos);
  // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump() throws on it by default; an
  // exception that got out would fail the test.
  agent.sendFeedback("PairoClassic", "bad \xff bytes");  // logged, never thrown
  EXPECT_FLOAT_EQ(agent.getMainScreenScale(), 1.0f);
}

}  // namespace
