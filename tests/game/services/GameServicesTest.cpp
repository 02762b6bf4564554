/*
 * Checks when the game-services controller talks to the host and what it sends. The scripted host
 * gives a fixed answer to PlayBridgeIsLoggedIn, while sign-in requests stay pending until a test
 * answers them, so the state in between can be examined. The outcome of a sign-in is stored in
 * GameServiceSignedIn, and that setting decides whether the next initialize() signs in again. The
 * last test compares the achievement tables directly and then follows one check through the
 * controller to the host.
 */
#include "ServicesFixture.hpp"

#include "config/GameConfig.hpp"
#include "data/GameData.hpp"
#include "game-service/GAchievement.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/GameSettings.hpp"

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameServicesTest : public servicestest::ServicesFixture {
 protected:
  GameServiceController& games() { return *GameServiceController::getInstance(); }
};

TEST_F(GameServicesTest, AStoredSignInSignsInAgainAtStartUp) {
  // Has to be stored before initialize(), which reads it to decide whether to sign in.
  zo::set<GameServiceSignedIn>(true);
  host().replyAlways("PlayBridgeIsLoggedIn", "false");
  games().initialize();
  EXPECT_EQ(plugins_->host.arguments("addPlugin"), std::vector<std::string>{"Play"});
  ASSERT_EQ(host().pending("PlayBridgeLogIn").size(), 1u);
  EXPECT_EQ(host().lastMessage("PlayBridgeLogIn"), R"({"silently":false})");
  host().answerOldest("PlayBridgeLogIn", "false");  // refused: remembered as signed out
  EXPECT_FALSE(zo::get<GameServiceSignedIn>());

  games().initialize();  // a second call keeps the first bridge
  EXPECT_EQ(plugins_->host.arguments("addPlugin").size(), 1u);
  EXPECT_EQ(engine::LogCapture::count("GameServiceController function:initialize line:33"), 1u);
}

TEST_F(GameServicesTest, NoSignInAtStartUpWhenNoneWasStored) {
  games().initialize();
  // Without the stored setting the host is not even asked whether the player is signed in.
  EXPECT_TRUE(host().sent("PlayBridgeIsLoggedIn").empty());
  EXPECT_TRUE(host().pending().empty());
}

TEST_F(GameServicesTest, ScreensSignInFirstAndShowOnlyAfterASuccess) {
  games().initialize();
  host().replyAlways("PlayBridgeIsLoggedIn", "false");
  games().showLeaderboard();
  games().showLeaderboard();  // two presses: two sign-ins under way
  EXPECT_EQ(host().pending("PlayBridgeLogIn").size(), 2u);
  // An answer settles only the oldest request. The first press gets its leaderboard and the
  // setting becomes true; the later refusal shows nothing and turns the setting back to false, so
  // the last answer wins.
  host().answerOldest("PlayBridgeLogIn", "true");
  EXPECT_EQ(host().sent("PlayBridgeShowLeaderboard").size(), 1u);
  EXPECT_EQ(host().lastMessage("PlayBridgeShowLeaderboard"),
            R"({"leaderboard_id":")" + config::GameConfig::leaderboardId() + R"("})");
  EXPECT_TRUE(zo::get<GameServiceSignedIn>());
  host().answerOldest("PlayBridgeLogIn", "false");
  EXPECT_EQ(host().sent("PlayBridgeShowLeaderboard").size(), 1u);
  EXPECT_FALSE(zo::get<GameServiceSignedIn>());

  // With this answer the screen is shown at once, without a sign-in request.
  host().replyAlways("PlayBridgeIsLoggedIn", "true");
  games().showAchievements();
  EXPECT_EQ(host().sent("PlayBridgeShowAchievements").size(), 1u);
  bool called = false;
  games().signIn([&] { called = true; });  // already signed in: nothing, not even the callback
  EXPECT_FALSE(called);
  EXPECT_TRUE(host().pending().empty());
}

TEST_F(GameServicesTest, ScoresAndIncrementsGoOutOnlyWhileSignedIn) {
  games().incrementAchievement("a", 100);  // before initialize
  EXPECT_EQ(engine::LogCapture::count("GameServiceController function:incrementAchievement line:129"), 1u);
  games().initialize();
  host().replyAlways("PlayBridgeIsLoggedIn", "false");
  // Calls made while signed out are dropped, not kept for later: the 500 is still unsent after the
  // host starts to answer "true".
  games().submitScore(500);
  games().incrementAchievement("a", 100);
  EXPECT_TRUE(host().sent("PlayBridgeSubmitScore").empty());
  EXPECT_TRUE(host().sent("PlayBridgeIncrementAchievement").empty());

  host().replyAlways("PlayBridgeIsLoggedIn", "true");
  auto* data = GameData::getInstance();
  data->setHighScore(700);
  // A score is saved and submitted only when it beats the high score: 700 against 700 does
  // nothing, 900 against 700 does both.
  data->setScore(700);
  data->saveHighScore();  // equal: nothing
  EXPECT_TRUE(host().sent("PlayBridgeSubmitScore").empty());
  data->setScore(900);
  data->saveHighScore();
  EXPECT_EQ(data->getHighScore(), 900);
  EXPECT_EQ(host().lastMessage("PlayBridgeSubmitScore"),
            R"({"leaderboard_id":")" + config::GameConfig::leaderboardId() + R"(","score":900})");
  games().incrementAchievement("a", 100);
  EXPECT_EQ(host().lastMessage("PlayBridgeIncrementAchievement"), R"({"achievement_id":"a","increment":100.0})");
}

TEST_F(GameServicesTest, AchievementsFollowTheThresholdTables) {
  const auto& ids = config::GameConfig::achievementIds();
  // Turns row numbers of the achievement table into the ids expected for them.
  auto rows = [&](std::initializer_list<int> indexes) {
    std::vector<std::string> out;
    for (int i : indexes) out.push_back(ids[static_cast<std::size_t>(i)]);
    return out;
  };
  using K = AchievementType;
  // The kind selects which of the numbers count; the others are fillers, such as level 1 in the
  // score cases.
  struct Case {
    K kind;
    int level, score, hints, shuffles, combo;
    std::vector<std::string> expected;
  };
  // Level rows add up: level 25 reaches rows 0 to 2, and level 100 keeps them and adds row 3.
  // Combo rows do not: 3 gives row 16 alone, 15 gives row 24 alone, and 11 gives none although it
  // is above 3.
  const std::vector<Case> cases = {
      {K::Level, 25, 0, 0, 0, 0, rows({0, 1, 2})},
      {K::Level, 100, 0, 0, 0, 0, rows({0, 1, 2, 3})},
      {K::Score, 1, 10000, 0, 0, 0, rows({4, 5})},
      {K::Score, 1, 4999, 0, 0, 0, {}},
      {K::Balances, 1, 0, 5, 60, 0, rows({12, 13, 14})},
      {K::Balances, 1, 0, 100, 10, 0, rows({8, 9, 10, 11, 12})},
      {K::Combo, 1, 0, 0, 0, 11, {}},
      {K::Combo, 1, 0, 0, 0, 15, rows({24})},
      {K::Combo, 1, 0, 0, 0, 3, rows({16})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        GAchievement::reachedAchievements(static_cast<int>(c.kind), c.level, c.score, c.hints, c.shuffles, c.combo),
        c.expected)
        << static_cast<int>(c.kind) << " " << c.level << " " << c.score << " " << c.hints << " " << c.combo;
  }
  // A kind of 7 selects no table, so even high values reach no row.
  EXPECT_TRUE(GAchievement::reachedAchievements(7, 100, 100000, 100, 100, 3).empty());

  // Through the controller: 100 steps per reached row.
  games().initialize();
  host().replyAlways("PlayBridgeIsLoggedIn", "true");
  // Level 7 reaches the first two rows, and their increments are sent in table order, so sent[1]
  // carries the second id.
  GameData::getInstance()->setLevel(7);
  GAchievement::getInstance()->checkAchievement(static_cast<int>(K::Level));
  const auto sent = host().sent("PlayBridgeIncrementAchievement");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].message, R"({"achievement_id":")" + ids[1] + R"(","increment":100.0})");
}

}  // namespace
