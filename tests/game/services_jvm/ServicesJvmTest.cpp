// The analytics, screen, game-services and notification services of the game over the real JNI
// link to the Java host and its simulated plugins.

#include <support/JvmEnvironment.hpp>

#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/AnalyticsUtils.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "config/GameConfig.hpp"
#include "data/GameData.hpp"
#include "game-service/GAchievement.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"
#include "managers/NotificationAgent.hpp"
#include "utils/GUtils.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Settings final : GPreferences {};

// The host runs on simulated time here: a test sends its requests and then calls wait() to let the
// answers come back. SetUp does not itself reset GameData, so tests that depend on a level or
// score set it themselves.
class ServicesJvmTest : public zo::testing::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder;
    // remove_all clears what an earlier process with the same id may have left.
    dir_ = std::filesystem::temp_directory_path() / ("services-jvm-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    // The path is set before the settings are initialized, so that their store opens in this
    // folder.
    engine::FileUtils::getInstance()->setWritablePath(dir_.string());
    settings_ = std::make_unique<Settings>();
    settings_->initialize();
    GameServiceController::getInstance()->resetForTesting();
    NotificationAgent::getInstance()->resetForTesting();
  }
  void TearDown() override {
    zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
    zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
    GameServiceController::getInstance()->resetForTesting();
    NotificationAgent::getInstance()->resetForTesting();
    // The settings are released before their folder is deleted, so the store is no longer in use
    // when its files go.
    settings_.reset();
    std::filesystem::remove_all(dir_);
    JvmTest::TearDown();
  }
  // Lets host seconds pass and runs the frame that delivers what came back.
  void wait(double seconds) {
    // The host moves first and the frame follows; the other way round, an answer would stay
    // undelivered until a later frame. The frame lasts a sixtieth of a second however many seconds
    // the host passes.
    host.tick(seconds);
    engine::Director::getInstance()->step(1.0f / 60);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Settings> settings_;
};

TEST_F(ServicesJvmTest, EventRecordsAndScreensReachTheHostExactly) {
  auto analytics = std::make_shared<FirebaseAnalyticsManager>();
  // The wrapper reports to the same analytics object that receives the events, so the host
  // collects screens and events together.
  auto screens = std::make_shared<AnalyticsScreenManager>(analytics, std::make_shared<StackScreenManager>());
  zo::core::ServiceLocator::impl_.provide<AnalyticsManager>(analytics);
  zo::core::ServiceLocator::impl_.provide<ScreenManager>(screens);
  zo::core::noAwait(analytics->initialize());
  AnalyticsUtils::trackEvent(OpenEvent{});  // before the answer: dropped
  wait(0.1);
  // Stops the test if the answer has not arrived, since an inactive service would drop everything
  // sent below.
  ASSERT_TRUE(analytics->isActive());
  zo::core::noAwait(screens->initialize());

  screens->pushScreen("game_scene");
  screens->pushScreen("pause_dialog");
  // The pop leaves game_scene on top, which is why each event below carries it as its category.
  screens->popScreen();
  GameData::getInstance()->setLevel(7);
  // The expected event is kept as text and parsed in the loop, where the two parameters common to
  // all records are added.
  struct Case {
    std::function<void()> send;
    const char* event;  // {"name", "parameters"} without "category" and "level"
  };
  const std::vector<Case> cases = {
      {[] { AnalyticsUtils::trackEvent(OpenEvent{}); }, R"({"name":"track_open","parameters":{}})"},
      {[] { AnalyticsUtils::trackEvent(ClickEvent{"btnHint"}); },
       R"({"name":"track_tap","parameters":{"button_name":"btnHint"}})"},
      {[] {
         AnalyticsUtils::trackEvent(PlayEvent{"play_start", 2});
       },
       R"({"name":"track_play","parameters":{"result":"play_start","session":"2"}})"},
      {[] { AnalyticsUtils::trackEvent(PlayTimeEvent{95}); },
       R"({"name":"track_playing_time","parameters":{"time":"95"}})"},
      {[] { AnalyticsUtils::trackEvent(RatingEvent{"below_five_star"}); },
       R"({"name":"track_rating","parameters":{"result":"below_five_star"}})"},
      {[] { AnalyticsUtils::trackEvent(WatchEvent{"watch_no_ads"}); },
       R"({"name":"track_watch","parameters":{"result":"watch_no_ads"}})"},
      {[] { AnalyticsUtils::trackEvent(ShowEvent{"watch_done"}); },
       R"({"name":"track_show_interstitial","parameters":{"result":"watch_done"}})"},
      {[] {
         AnalyticsUtils::trackEvent(RewardEvent{"reward_done", "gem-currency-id", 10});
       },
       R"({"name":"track_reward","parameters":{"result":"reward_done","reward_name":"gem-currency-id","value":"10"}})"},
      {[] {
         AnalyticsUtils::trackEvent(ItemSinkEvent{"sink_shuffle", "shuffle-item-id", 1});
       },
       R"({"name":"track_item","parameters":{"result":"buy_item_done","sink_type":"sink_shuffle","iap_name":"shuffle-item-id","value":"1"}})"},
      {[] {
         // The value is the amount in the record and is not worked out from the pack id.
         AnalyticsUtils::trackEvent(ItemSourceEvent{"source_hint", "hint-pack-10-item-id", 10});
       },
       R"({"name":"track_item","parameters":{"result":"buy_item_done","source_type":"source_hint","iap_name":"hint-pack-10-item-id","value":"10"}})"},
      {[] {
         AnalyticsUtils::trackEvent(HardCurrencySinkEvent{"sink_gem", "gem-currency-id", 5});
       },
       R"({"name":"track_iap","parameters":{"result":"buy_iap_done","sink_type":"sink_gem","iap_name":"gem-currency-id","value":"5"}})"},
      {[] {
         AnalyticsUtils::trackEvent(SoftCurrencySinkEvent{"sink_gem", "x", 3});
       },
       R"({"name":"track_soft_currency","parameters":{"result":"buy_soft_currency_done","sink_type":"sink_gem","iap_name":"x","value":"3"}})"},
      {[] {
         AnalyticsUtils::trackEvent(SoftCurrencySinkErrorEvent{"sink_gem", "x"});
       },
       R"({"name":"track_soft_currency","parameters":{"result":"buy_soft_currency_error","sink_type":"sink_gem","iap_name":"x"}})"},
      {[] { AnalyticsUtils::trackEvent(ErrorEvent{"no_board"}); },
       R"({"name":"track_error","parameters":{"result":"no_board"}})"},
      {[] {
         AnalyticsUtils::trackEvent(CommonEvent{"custom", "label", 4});
       },
       R"({"name":"custom","parameters":{"label":"label","value":"4"}})"},
  };
  // Expected events are gathered in sending order and compared as one array, so a missing,
  // repeated or reordered event fails. The event sent before the host's answer would show up as an
  // extra first entry.
  Json expected = Json::array();
  for (const Case& c : cases) {
    c.send();
    Json event = Json::parse(c.event);
    event["parameters"]["category"] = "game_scene";
    event["parameters"]["level"] = "7";
    expected.push_back(event);
  }
  // This call goes straight to the manager and not through AnalyticsUtils, so no category or level
  // is added and the parameters stay empty.
  analytics->trackConversion(track::Conversion::WatchVideoAd);
  expected.push_back(Json::parse(R"({"name":"conversion_watch_video_ad","parameters":{}})"));

  const Json state = host.state("FirebaseAnalytics");
  // The list begins with the first push, so initializing the screen manager reported nothing. The
  // third entry is the screen uncovered by the pop.
  EXPECT_EQ(state["screens"], Json::parse(R"(["game_scene","pause_dialog","game_scene"])"));
  EXPECT_EQ(state["events"], expected);
  // The state above is what the simulated plugin stored; this is the text of the message that
  // crossed the link.
  EXPECT_EQ(host.lastMessage("FirebaseAnalyticsBridgeLogEvent"),
            R"({"name":"conversion_watch_video_ad","parameters":{}})");
}

TEST_F(ServicesJvmTest, SignInScoresAndAchievementsReachTheHost) {
  zo::set<GameServiceSignedIn>(true);
  auto* games = GameServiceController::getInstance();
  games->initialize();  // signed in last time: signs in again
  // The request leaves during initialize() itself, before any host time has passed.
  EXPECT_EQ(host.lastMessage("PlayBridgeLogIn"), R"({"silently":false})");
  // Lets the sign-in finish. Without it, the score and the increments below would be sent while
  // signed out and be dropped.
  wait(0.3);
  EXPECT_TRUE(zo::get<GameServiceSignedIn>());

  auto* data = GameData::getInstance();
  data->resetGameData();
  // The high score starts at 0 so that 900 beats it and is submitted.
  data->setHighScore(0);
  data->setScore(900);
  data->saveHighScore();
  data->setLevel(7);
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Level));
  // The sign-in is complete, so the leaderboard is requested directly and no further wait() is
  // needed before reading the state.
  games->showLeaderboard();

  const Json state = host.state("Play");
  const auto& ids = config::GameConfig::achievementIds();
  EXPECT_TRUE(state["signedIn"].get<bool>());
  // A braced list of name and value pairs becomes a JSON object, here the leaderboard id mapped to
  // 900. The outer parentheses keep the macro from splitting its arguments at the commas inside
  // the braces.
  EXPECT_EQ(state["scores"], (Json{{config::GameConfig::leaderboardId(), 900}}));
  EXPECT_EQ(state["achievements"], (Json{{ids[0], 100.0}, {ids[1], 100.0}}));
  EXPECT_EQ(state["shown"], Json::array({"ShowLeaderboard:" + config::GameConfig::leaderboardId()}));
}

TEST_F(ServicesJvmTest, ARefusedSignInShowsNothingAndIsRemembered) {
  // The refusal is configured before anything is requested, so the sign-in started by
  // showAchievements() already meets it.
  host.configure("Play", {{"logIn", "refuse"}});
  auto* games = GameServiceController::getInstance();
  games->initialize();
  games->showAchievements();
  wait(0.3);
  EXPECT_FALSE(zo::get<GameServiceSignedIn>());
  // Sent after the refusal, while signed out, so the score must not reach the host.
  games->submitScore(5);
  const Json state = host.state("Play");
  EXPECT_TRUE(state["shown"].empty());
  EXPECT_TRUE(state["scores"].empty());
}

TEST_F(ServicesJvmTest, TheReminderIsScheduledAndWithdrawnWithItsFields) {
  auto* notifications = NotificationAgent::getInstance();
  notifications->setTextSource([](const std::string& key) { return "text of " + key; });
  notifications->initialize();
  // Clearing and unscheduling come first, when nothing is scheduled yet. Scheduling has to be
  // last, because an unschedule after it would withdraw the reminder.
  notifications->clearAll();
  notifications->unscheduleAll();
  notifications->scheduleAll();  // to the background

  const Json schedule = Json::parse(host.lastMessage("NotificationBridgeSchedule"));
  EXPECT_EQ(schedule["delay"], 86400);
  EXPECT_EQ(schedule["interval"], 86400);
  EXPECT_EQ(schedule["tag"], 1);
  EXPECT_EQ(schedule["style"], 0);
  EXPECT_EQ(schedule["ticker"], "");
  EXPECT_EQ(schedule["title"], "Pairo Classic");
  // rfind with position 0 tests only the beginning of the body, so the key may continue after this
  // prefix.
  EXPECT_EQ(schedule["body"].get<std::string>().rfind("text of notification_welcome_back", 0), 0u);
  // Withdrawing uses the same tag as the schedule message, and this is how the host knows which
  // reminder is meant.
  EXPECT_EQ(host.lastMessage("NotificationBridgeUnschedule"), R"({"tag":1})");
  EXPECT_EQ(host.sent("NotificationBridgeClearAll").size(), 1u);

  Json state = host.state("Notification");
  // The host files the reminder under its tag as text, and the entry equals the whole message, so
  // no field was lost or altered on the way.
  EXPECT_EQ(state["pending"]["1"], schedule);
  notifications->clearAll();  // back to the foreground
  notifications->unscheduleAll();
  state = host.state("Notification");
  EXPECT_TRUE(state["pending"].empty());
  // Counts both calls of clearAll(), the one before scheduling and the one after.
  EXPECT_EQ(state["cleared"], 2);
}

TEST_F(ServicesJvmTest, TheScreenDensityComesFromTheHostActivityClass) {
  // The density is the return value of the call, so no wait() is needed for it.
  EXPECT_FLOAT_EQ(GUtils::getScreenDpi(), 320.0f);  // the desktop activity's density
}

}  // namespace
