// The game played through the engine's test driver with its real services over the real JVM: the
// analytics service and the reporting screen stack over the host's analytics simulator, and the
// ads service built from an ad configuration of one network (AdMob: a banner, an interstitial
// shown at most every 30 s, a rewarded ad) over the host's AdMob simulator, whose results the
// tests script. Each flow checks the screens, the saved game, the balances, the
// analytics events and what the host received.

#include "game/support/JvmGameFixture.hpp"

#include <support/JvmEnvironment.hpp>
#include <support/ScriptedHost.hpp>

#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "board/Board.hpp"
#include "board/Cell.hpp"
#include "data/GameData.hpp"
#include "dialogs/GameOverDialog.hpp"
#include "dialogs/LevelCompleteDialog.hpp"
#include "dialogs/LuckyDealDialog.hpp"
#include "dialogs/LuckyGiftDialog.hpp"
#include "dialogs/PauseDialog.hpp"
#include "dialogs/PopupDialog.hpp"
#include "dialogs/ReviveDialog.hpp"
#include "dialogs/WatchAdsDialog.hpp"
#include "economy/IAPManager.hpp"
#include "managers/GameSettings.hpp"
#include "menus/MainScene.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <zo/ads/MediationManager.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/services/IAdsManager.hpp>

#include <engine/Button.hpp>
#include <engine/ControlButton.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionScene.hpp>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::json;

// Flows drive the game by simulated time: a tap or a control event starts something, and the wait
// helpers then step frames until its result is on screen. The helpers return null when the time
// runs out, so a flow asserts the pointer before using it.
class PlayFlowsJvmTest : public gametest::JvmGameFixture {
 protected:
  void SetUp() override {
    JvmGameFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZO_SOURCE_DIR) + "/tests/game/scenes/assets");
    from_ = 0;
  }
  void TearDown() override {
    // The scene file is a static choice that a flow may have replaced, so it is put back here.
    // Otherwise the next test in the process would open the substitute scene.
    GameScene::useSceneFileForTesting(GameScene::SceneFile);
    JvmGameFixture::TearDown();
  }

  // Looks only at the topmost dialog, so a T lying under another dialog is not found. The cast of
  // a null top dialog is null too, which simply keeps the wait going. With a short time it also
  // serves to show that a dialog stays away.
  template <class T>
  T* waitFor(double seconds = 5) {
    T* found = nullptr;
    runUntil([&] { return (found = dynamic_cast<T*>(topDialog())) != nullptr; }, seconds);
    return found;
  }
  template <class Screen>
  Screen* waitForScreen(double seconds = 3) {
    Screen* found = nullptr;
    // Once its cross-fade has ended: touches are off during a transition.
    runUntil(
        [&] {
          engine::Scene* running = engine::Director::getInstance()->getRunningScene();
          // While a cross-fade runs, the running scene is the transition that wraps the real ones.
          // A search by class at that moment could hand back a screen that does not take taps yet.
          if (!running || dynamic_cast<engine::TransitionScene*>(running)) return false;
          return (found = driver_->findByClass<Screen>()) != nullptr;
        },
        seconds);
    // Gives the new screen a few more frames before the flow touches it. This also runs after a
    // time-out, when the result is null.
    run(0.1);
    return found;
  }
  // Sends the control event straight to the named button, with no touch position involved. A
  // failed assertion leaves just this helper, and the calling test goes on.
  void control(const char* name) {
    auto* button = dynamic_cast<engine::ControlButton*>(driver_->findByName(name));
    ASSERT_NE(button, nullptr) << name;
    button->sendActionsForControlEvents(engine::ControlButton::TOUCH_UP_INSIDE);
  }
  void save() { GameData::getInstance()->save(GameData::FileName); }
  // Plays the board to its end by tapping the hint's pair each time.
  void playToTheEnd(GameScene* screen) {
    Board* board = screen->getBoard();
    // The bound of 200 rounds ends the loop on a board that never finishes. Rounds spent waiting
    // count as well, and the assertion after the loop tells a finished level from an exhausted
    // bound.
    for (int match = 0; match < 200 && !screen->isLevelEnded(); ++match) {
      const std::vector<Cell*> pair = board->find();
      // Fewer than two cells means that the hint has no pair to offer right now, so indexing the
      // result would be out of range.
      if (pair.size() < 2) {
        run(1.2);  // an empty board's end comes a second after its last reshuffle
        continue;
      }
      driver_->tap(engine::testing::Driver::worldCenter(pair[0]));
      driver_->tap(engine::testing::Driver::worldCenter(pair[1]));
      // The next hint is asked for only when the board is idle again, so that it is computed on
      // the board as it stands after the match.
      ASSERT_TRUE(runUntil([&] { return !board->isBusy(); }, 2)) << "the match line ends";
    }
    ASSERT_TRUE(screen->isLevelEnded());
  }

  // What the host received since the test began (or since `mark()`).
  void mark() { from_ = static_cast<long long>(host.transcriptRaw().size()); }
  // Keeps the order in which the host lists the entries, so the last name is the screen tracked
  // most recently. An entry without a message gives an empty name and does not throw.
  std::vector<std::string> trackedScreens() const {
    std::vector<std::string> names;
    for (const Json& entry : host.sent("FirebaseAnalyticsBridgeTrackScreen"))
      names.push_back(entry.value("message", ""));
    return names;
  }
  std::size_t sent(const std::string& tag) const { return host.sent(tag).size(); }
  static bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  long long from_ = 0;
};

// Tags under which the host lists the ad calls. Counting them measures what reached the host,
// independently of what the ads service reports.
constexpr const char* InterstitialShow = "AdMobInterstitialAd_show_I1";
constexpr const char* RewardedShow = "AdMobRewardedAd_show_R1";
constexpr const char* BannerVisibility = "AdMobBannerAd_setVisible_B1";

TEST_F(PlayFlowsJvmTest, ALevelWonByPlayingItLeadsThroughTheBoosterScreenToTheNextLevel) {
  setBalances(10, 0, 0);
  // The balances and the game data are stored before the scene opens, so the flow starts from a
  // known saved game.
  save();
  GameScene::openScene();
  GameScene* screen = waitForScreen<GameScene>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screenStack().back(), "game_scene");
  run(1.6);
  playToTheEnd(screen);
  auto* won = waitFor<LevelCompleteDialog>();
  ASSERT_NE(won, nullptr) << "after the interstitial";
  EXPECT_EQ(sent(InterstitialShow), 1u);
  // The 10 gems from the start plus 5 for the win.
  EXPECT_EQ(balance(IAPManager::GemId), 15);
  EXPECT_EQ(events("track_play").front()["result"], "play_start");
  EXPECT_EQ(events("track_play").back()["result"], "play_win");
  EXPECT_EQ(events("track_show_interstitial").size(), 1u) << "the host closed it: completed";
  // Reads the file and not the object in memory, which proves that the win was saved while its
  // dialog is still up. The level has already moved to 2 and the finished board is stored as an
  // empty string.
  const Json saved = Json::parse(writtenFile("gamedata.json"));
  EXPECT_EQ(saved["level"], 2);
  EXPECT_EQ(saved["str_board"], "");
  // A lower bound of 3400 points, so a higher score passes as well.
  EXPECT_GE(saved["score"].get<int>(), 68 * 50);
  // The wait above returns as soon as the dialog is on top. The short run lets its name reach the
  // screen stack before the stack is read.
  run(0.4);
  EXPECT_EQ(screenStack().back(), "win_dialog");

  tap("onBtnNextLevelPress");
  auto* booster = waitForScreen<BoosterScene>();
  ASSERT_NE(booster, nullptr);
  // Compares the whole stack, so an entry left behind by the game scene or the win dialog would
  // fail here.
  EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", "booster_scene"}));
  auto* play = dynamic_cast<engine::Button*>(driver_->findByName("playButton"));
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getTitleText(), "Level 2");
  tap("playButton");
  ASSERT_NE(waitForScreen<GameScene>(), nullptr);
  // Starting the level costs 5 gems: 15 - 5 = 10. The event carries the same amount as a string.
  EXPECT_EQ(balance(IAPManager::GemId), 10);
  EXPECT_EQ(events("track_iap").back()["value"], "5");
  // Pressing play starts the level reached by the win and does not advance it a second time.
  EXPECT_EQ(GameData::getInstance()->getLevel(), 2);
  EXPECT_EQ(screenStack(), (std::vector<std::string>{"Transition", "game_scene"}));
  const auto screens = trackedScreens();
  for (const char* name : {"game_scene", "win_dialog", "booster_scene"}) EXPECT_TRUE(contains(screens, name)) << name;
}

TEST_F(PlayFlowsJvmTest, ThreeTimeOutsInARowEndOnTheReviveDialogWithTheGameStartedAgain) {
  // Must come before the scene opens, because the choice decides which file is loaded. TearDown
  // restores the usual one.
  GameScene::useSceneFileForTesting("GameSceneTest");
  setBalances(20, 0, 0);
  GameData* data = GameData::getInstance();
  data->setStr_board(fullBoard());
  data->setLevel(4);
  data->setScore(1200);
  // Starts as true so that the false read at the end shows that starting the game again cleared
  // it.
  zo::set<LuckyDealOffered>(true);
  save();
  GameScene::openScene();
  for (int timeOut = 1; timeOut <= 3; ++timeOut) {
    SCOPED_TRACE(timeOut);
    ASSERT_NE(waitForScreen<GameScene>(), nullptr);
    run(1.6);
    // Ends the level at once, without waiting for the clock to run down.
    control("forceGameOver");
    if (timeOut < 3) {
      auto* over = waitFor<GameOverDialog>();
      ASSERT_NE(over, nullptr);
      // The static counter reads 1 and 2 after the first two losses and is back at 0 after the
      // third.
      EXPECT_EQ(GameScene::_numLose, timeOut);
      run(0.4);
      EXPECT_EQ(screenStack().back(), "timeout_dialog");
      tap("onRematchButtonPressed");
      auto* revive = waitFor<ReviveDialog>();
      ASSERT_NE(revive, nullptr) << "after the interstitial, whatever it answered";
      run(0.4);
      // Restarting leads through the booster screen, whose play button opens the game scene that
      // the next round waits for.
      tap("onRestartButtonPressed");
      ASSERT_NE(waitForScreen<BoosterScene>(), nullptr);
      tap("playButton");
      continue;
    }
    // Half a second has to pass without this dialog; the revive dialog is then expected directly.
    EXPECT_EQ(waitFor<GameOverDialog>(0.5), nullptr) << "no game-over dialog the third time";
    auto* revive = waitFor<ReviveDialog>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(GameScene::_numLose, 0);
  }
  // Level 4 has gone back to 1, and the score of 1200 is kept as the high score, both in memory
  // and in the file.
  EXPECT_EQ(data->getLevel(), 1);
  EXPECT_EQ(data->getHighScore(), 1200);
  const Json saved = Json::parse(writtenFile("gamedata.json"));
  EXPECT_EQ(saved["level"], 1);
  EXPECT_EQ(saved["high_score"], 1200);
  EXPECT_FALSE(zo::get<LuckyDealOffered>());
  // Two restarts through the booster screen at 5 gems each: 20 - 2 * 5 = 10.
  EXPECT_EQ(balance(IAPManager::GemId), 10);
  std::size_t loses = 0;
  // The comparison adds 1 or 0, so this counts the losses among all play events. The third
  // time-out is reported too, although it shows no game-over dialog.
  for (const Json& play : events("track_play")) loses += play["result"] == "play_lose";
  EXPECT_EQ(loses, 3u);
  run(0.4);
  EXPECT_EQ(screenStack().back(), "lose_dialog");
  EXPECT_GE(sent(BannerVisibility), 1u) << "the banner beside the revive dialog";
}

TEST_F(PlayFlowsJvmTest, TheWatchAdOfferFailsUnavailableThenCompletesAndTheLevelStartsFree) {
  // With no gems the level's price of 5 cannot be paid, so the play button brings the ad offer.
  setBalances(0, 0, 0);
  save();
  BoosterScene::openScene();
  ASSERT_NE(waitForScreen<BoosterScene>(), nullptr);
  tap("playButton");
  auto* offer = waitFor<WatchAdsDialog>();
  ASSERT_NE(offer, nullptr);
  run(0.2);
  EXPECT_TRUE(events("track_iap").empty()) << "no gems taken";

  // No connection: "watch_no_ads" and the message box, no show.
  host.configure("Platform", {{"connected", false}});
  tap("onWatchAdsButtonPressed");
  ASSERT_NE(waitFor<PopupDialog>(), nullptr);
  EXPECT_EQ(events("track_watch").back()["result"], "watch_no_ads");
  EXPECT_EQ(sent(RewardedShow), 0u);
  run(0.3);
  tap("okButton");
  run(0.3);
  host.configure("Platform", {{"connected", true}});

  // Closed without the reward: "watch_error" and the message box; the button works again.
  host.configure("AdMob", {{"show", "noreward"}});
  tap("onWatchAdsButtonPressed");
  ASSERT_NE(waitFor<PopupDialog>(), nullptr);
  EXPECT_EQ(events("track_watch").back()["result"], "watch_error");
  // The count runs on through the test: 0 shows while offline, 1 after the unrewarded ad and 2
  // after the rewarded one.
  EXPECT_EQ(sent(RewardedShow), 1u);
  run(0.3);
  tap("okButton");
  // A shown ad is used up. Without waiting for the next one to load, the third press could end as
  // unavailable again.
  ASSERT_TRUE(runUntil([&] { return service_->hasRewardedAd(); }, 3)) << "the ad loads again";

  host.configure("AdMob", {{"show", "reward"}});
  tap("onWatchAdsButtonPressed");
  ASSERT_NE(waitForScreen<GameScene>(4), nullptr) << "the level starts for the ad";
  EXPECT_EQ(events("track_watch").back()["result"], "watch_done");
  EXPECT_EQ(events("conversion_watch_video_ad").size(), 1u);
  EXPECT_EQ(sent(RewardedShow), 2u);
  // The ad stands in for the price, so no gems are added or taken.
  EXPECT_EQ(balance(IAPManager::GemId), 0);
}

TEST_F(PlayFlowsJvmTest, TheLuckyDealTrialOnLevelThreeClearsOnePicture) {
  // The offer depends on the level and on the flag, so both are set before the scene opens.
  GameData::getInstance()->setLevel(3);
  zo::set<LuckyDealOffered>(false);
  save();
  GameScene::openScene();
  GameScene* screen = waitForScreen<GameScene>();
  ASSERT_NE(screen, nullptr);
  auto* deal = waitFor<LuckyDealDialog>(2.5);
  ASSERT_NE(deal, nullptr);
  EXPECT_EQ(deal->getDeal(), 0);
  // The flag is set once the dialog is shown, before the player has answered it.
  EXPECT_TRUE(zo::get<LuckyDealOffered>());
  run(0.3);
  // Taken before the tap, because the clearing starts soon afterwards and the difference is what
  // gets measured.
  const int before = screen->getBoard()->getRemaining();
  tap("trailButton");
  run(0.3);
  ASSERT_EQ(screen->getBoard()->getFindingType(), Board::FindingOnePicture);
  run(1.5);
  // Which picture is cleared is left open, so the checks rest on the difference: an even number of
  // cells, at 50 points each. Four cells, for example, give 200 points.
  const int cleared = before - screen->getBoard()->getRemaining();
  EXPECT_GE(cleared, 2);
  EXPECT_EQ(cleared % 2, 0);
  EXPECT_EQ(screen->getBoard()->getFindingType(), Board::FindingNone);
  EXPECT_EQ(GameData::getInstance()->getScore(), cleared * 50);
  EXPECT_EQ(Json::parse(writtenFile("gamedata.json"))["str_board"], GameData::getInstance()->getStr_board());
}

TEST_F(PlayFlowsJvmTest, AFullGiftBarBringsAnInterstitialThenTheGiftForARewardedAd) {
  GameData::getInstance()->setStr_board(fullBoard());
  save();
  GameScene::openScene();
  GameScene* screen = waitForScreen<GameScene>();
  ASSERT_NE(screen, nullptr);
  // Stops just short of a minute, with no interstitial so far. The wait that follows leaves four
  // more seconds for the bar to fill and the ad to close.
  run(59.5);
  EXPECT_EQ(sent(InterstitialShow), 0u);
  auto* gift = waitFor<LuckyGiftDialog>(4);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(sent(InterstitialShow), 1u);
  EXPECT_FLOAT_EQ(screen->getGiftBar()->getPercentage(), 0);
  run(0.3);
  tap("watchButton");
  ASSERT_TRUE(runUntil([&] { return topDialog() == nullptr; }, 4)) << "the gift hides after the ad";
  EXPECT_EQ(events("track_watch").back()["result"], "watch_done");
  // The gift may be a hint or a shuffle, so the sum of both balances is checked. It arrives some
  // time after the dialog has gone, hence the wait.
  ASSERT_TRUE(runUntil([&] { return balance(IAPManager::HintId) + balance(IAPManager::ShuffleId) == 1; }, 3))
      << "after the flight";
  EXPECT_GT(screen->getGiftBar()->getPercentage(), 0) << "the bar fills again";
}

TEST_F(PlayFlowsJvmTest, PauseStopsTheClockResumeShowsAnInterstitialAfterwardsAndHomeSaves) {
  GameData::getInstance()->setStr_board(fullBoard());
  save();
  GameScene::openScene();
  ASSERT_NE(waitForScreen<GameScene>(), nullptr);
  run(2.0);
  tap("btnPaus");
  auto* pause = waitFor<PauseDialog>();
  ASSERT_NE(pause, nullptr);
  run(0.4);
  EXPECT_EQ(screenStack().back(), "pause_dialog");
  EXPECT_EQ(events("track_tap").back()["button_name"], "pause_button");
  const auto visibility = host.sent(BannerVisibility);
  // Asserted, since reading the last element of an empty list would be undefined.
  ASSERT_FALSE(visibility.empty());
  EXPECT_EQ(visibility.back().value("message", ""), "false") << "hidden under the dialog";
  // The remaining time counts down: it must stay equal while the dialog is up and be smaller after
  // resuming.
  const float paused = GameData::getInstance()->getTime();
  run(2.0);
  EXPECT_FLOAT_EQ(GameData::getInstance()->getTime(), paused);

  tap("onResumeButtonPressed");
  // Checked right after the tap with no frame run in between by the test, so an ad shown at once
  // by the resume handler would fail here.
  EXPECT_EQ(sent(InterstitialShow), 0u);
  EXPECT_TRUE(runUntil([&] { return sent(InterstitialShow) == 1u; }, 1)) << "once the dialog has gone";
  run(2.0);
  EXPECT_LT(GameData::getInstance()->getTime(), paused) << "the clock runs again";

  tap("btnPaus");
  ASSERT_NE(waitFor<PauseDialog>(), nullptr);
  run(0.4);
  // A marker set in memory only. Finding 5 in the file proves that leaving for home wrote the
  // game, since the earlier save held another level.
  GameData::getInstance()->setLevel(5);
  tap("onHomeButtonPressed");
  ASSERT_TRUE(runUntil([&] { return Json::parse(writtenFile("gamedata.json"))["level"] == 5; }, 3))
      << "saved after the interstitial";
  ASSERT_NE(waitForScreen<MainScene>(), nullptr);
  EXPECT_EQ(trackedScreens().back(), "home_scene");
}

}  // namespace
