// The play screen read from its test variant (the shipped file plus the test controls) over the
// engine's test driver, with the scripted ads service: the clock and the countdown bar, the
// layout beside the banner, the boosters, the level's ends, the lucky deal and the lucky gift.

#include "game/support/GameFixture.hpp"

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
#include "economy/IAPManager.hpp"
#include "managers/GameSettings.hpp"
#include "menus/Shop.hpp"
#include "menus/ShopDialog.hpp"
#include "scenes/BoosterScene.hpp"
#include "scenes/GameScene.hpp"

#include <engine/ClippingRectangleNode.hpp>
#include <engine/ControlButton.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LayerColor.hpp>
#include <engine/LogCapture.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/Scene.hpp>
#include <engine/Sprite.hpp>
#include <engine/Text.hpp>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace {

// A board holding only `tiles` (row-major indexes over rows 1..8 x columns 1..17) of picture 5.
std::string boardWith(std::initializer_list<int> tiles) {
  std::string board;
  // The 136 squares are 8 rows of 17. A comma goes before each entry except the first, so the
  // string has no trailing separator; boardWith({0, 1}) starts "5_1,5_1,5_0".
  for (int i = 0; i < 136; ++i) {
    const bool tile = std::find(tiles.begin(), tiles.end(), i) != tiles.end();
    board += (i ? "," : "") + std::string(tile ? "5_1" : "5_0");
  }
  return board;
}

// Tests set up GameData first and then call open(), which saves it, starts the screen and points
// screen_ at it. The helpers that use the screen need that call to have come first.
class GameSceneTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The base SetUp() runs first; the extra search path then lets the file loader find the
    // variant, which lives with the tests and not in the package.
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZO_SOURCE_DIR) + "/tests/game/scenes/assets");
    GameScene::useSceneFileForTesting("GameSceneTest");
  }
  void TearDown() override {
    // The scene file name is static state of GameScene and would outlive this test, so the normal
    // name is put back.
    GameScene::useSceneFileForTesting(GameScene::SceneFile);
    GameFixture::TearDown();
  }
  // Saves the game as set up (the board reads "gamedata.json" when it starts), opens the play
  // screen and runs it past its intro (and the lucky deal's moment).
  GameScene* open(float seconds = 1.6f) {
    GameData::getInstance()->save(GameData::FileName);
    engine::Director::getInstance()->replaceScene(GameScene::scene());
    driver_->stepFor(seconds);
    // Looked up anew on each call, because a test may open several screens in turn and the earlier
    // pointer belongs to a scene that has been replaced.
    screen_ = driver_->findByClass<GameScene>();
    EXPECT_NE(screen_, nullptr);
    return screen_;
  }
  void control(const char* name) {
    // The button's event is sent directly, without a touch, so neither its position nor a node
    // above it matters. A failed ASSERT leaves only this helper; the calling test goes on.
    auto* button = dynamic_cast<engine::ControlButton*>(driver_->findByName(name));
    ASSERT_NE(button, nullptr) << name;
    button->sendActionsForControlEvents(engine::ControlButton::TOUCH_UP_INSIDE);
  }
  void tapSquare(int index) {
    // Turns a row-major index into the board's 1-based row and column: 40 gives 40 / 17 + 1 = 3
    // and 40 % 17 + 1 = 7, the seventh square of the third row.
    driver_->tap(engine::testing::Driver::worldCenter(screen_->getBoard()->getCell(index / 17 + 1, index % 17 + 1)));
  }
  float time() const { return GameData::getInstance()->getTime(); }

  GameScene* screen_ = nullptr;
};

TEST_F(GameSceneTest, TheClockAndTheBarNeverGoBelowNothing) {
  struct Clock {
    float seconds;
    const char* text;
  };
  // Seconds are cut, not rounded: 59.99 stays "0:59" and 70.9 is "1:10". Below zero the text stays
  // "0:00"; -1.5 is listed beside -0.3 because cutting -0.3 alone already gives 0 and would not
  // show that larger negatives are held too.
  for (const Clock& c : {Clock{70.9f, "1:10"}, Clock{9.5f, "0:09"}, Clock{0, "0:00"}, Clock{-0.3f, "0:00"},
                         Clock{-1.5f, "0:00"}, Clock{59.99f, "0:59"}, Clock{600, "10:00"}}) {
    EXPECT_EQ(GameScene::clockText(c.seconds), c.text) << c.seconds;
  }
  struct Bar {
    float time, initial, ratio;
  };
  // The ratio is held between 0 and 1: 600 of 500 would be 1.2 and gives 1, and -3 gives 0. An
  // initial time of zero or less gives 0 as well, so nothing is divided by zero and the bar gets
  // no negative length.
  for (const Bar& b : {Bar{250, 500, 0.5f}, Bar{600, 500, 1}, Bar{-3, 500, 0}, Bar{10, 0, 0}, Bar{10, -5, 0}}) {
    EXPECT_FLOAT_EQ(GameScene::barRatio(b.time, b.initial), b.ratio) << b.time << " of " << b.initial;
  }

  GameData::getInstance()->setStr_board(fullBoard());
  GameData::getInstance()->setTime(120.5f);
  open();
  // "1:58" covers 118 up to 119 seconds, so between 1.5 and 2.5 s of the 120.5 have run by now.
  EXPECT_EQ(screen_->getClock()->getString(), "1:58");
  const engine::Rect clip = screen_->getPowerBarClipper()->getClippingRegion();
  // The full length stands for the time the screen started with, here 120.5. The expected width
  // uses the live time(), so the check doesn't depend on how many frames have run.
  EXPECT_NEAR(clip.size.width, screen_->getPowerBarClipper()->getContentSize().width * time() / 120.5f, 0.01f);
  EXPECT_EQ(screenStack().back(), "game_scene");
}

TEST_F(GameSceneTest, TheBannerHangsBesideTheItemAreaAndTheBoardAndGiftBarMakeRoomForIt) {
  // The file's item area is 110 wide; the hint button's top is 32 above the head-up bar's bottom
  // and its label 14.4 high: 36.8 points are kept at the top without a banner.
  struct Case {
    engine::Size banner;
    float offset, boardY, barLength;
  };
  // The offset is 120 plus half the banner's width: 100 wide gives 170. The board's y is (320 -
  // reserve - 340) / 2, where the reserve is the larger of 36.8 and the banner's height: 20 high
  // leaves -28.4, 60 high gives -40. The bar loses the offset, 40, half the banner and 10 from
  // 480; for 320 wide that is 480 - 280 - 40 - 160 - 10 = -10, which becomes 0.
  const Case cases[] = {
      {{0, 0}, 120, (320 - 36.8f - 340) / 2, 480 - 120 - 40 - 10},
      {{100, 20}, 170, (320 - 36.8f - 340) / 2, 480 - 170 - 40 - 50 - 10},
      {{160, 60}, 200, (320 - 60.0f - 340) / 2, 480 - 200 - 40 - 80 - 10},  // a tall banner sets the reserve
      {{320, 50}, 280, (320 - 50.0f - 340) / 2, 0},  // no room left of the banner: no bar, not one drawn backwards
  };
  GameData::getInstance()->setStr_board(fullBoard());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner.width);
    // The size has to be set before open(), since the layout checked below is the one made as the
    // screen starts.
    ads_->bannerSize = c.banner;
    ads_->bannerCalls.clear();
    open();
    EXPECT_FLOAT_EQ(screen_->getBannerOffset(), c.offset);
    EXPECT_TRUE(ads_->bannerVisible);
    // The offset counts from the window's right edge, so a 100 wide banner is placed at x = 480 -
    // 170 = 310, at the top of the 320 high window.
    EXPECT_EQ(ads_->bannerPosition, engine::Vec2(480 - c.offset, 320));
    EXPECT_NEAR(screen_->getBoard()->getPositionY(), c.boardY, 0.01f);
    const engine::Rect bar = screen_->getGiftBar()->getBoundingBox();
    EXPECT_NEAR(bar.size.width, c.barLength, 0.01f);
    EXPECT_GE(screen_->getGiftBar()->getScaleX(), 0.0f);
    EXPECT_EQ(screen_->getGiftBarNode()->isVisible(), c.barLength > 0) << "its icon too";
    EXPECT_NEAR(bar.size.height, GameScene::GiftBarHeight, 0.001f) << "10 points whatever the frame";
    EXPECT_NEAR(bar.getMidY(), 275, 0.01f) << "centred on the anchor node";
  }
}

TEST_F(GameSceneTest, ALoadedBannerRelaysTheScreenOutAndTheGiftBarGoesOnFromWhereItWas) {
  GameData::getInstance()->setStr_board(fullBoard());
  open();
  driver_->stepFor(24.0f);
  const float before = screen_->getGiftBar()->getPercentage();
  // The bar fills in 60 s and starts about 0.1 s after the screen opens: 25.5 of 60 s is 42.5
  // percent.
  EXPECT_NEAR(before, 100 * (24.0f + 1.6f - 0.1f) / 60, 1.0f);
  // Only the height matters to the board here: 60 exceeds the 36.8 kept without a banner, so the
  // board moves down to -40, while the offset is 120 + 50 = 170.
  ads_->bannerSize = engine::Size(100, 60);
  ads_->fireBannerLoaded();
  // The new layout gives the bar a new length, and the progress has to be carried over; starting
  // again from 0 would cost the player the 25 seconds already waited.
  EXPECT_FLOAT_EQ(screen_->getGiftBar()->getPercentage(), before);
  EXPECT_FLOAT_EQ(screen_->getBannerOffset(), 170);
  EXPECT_EQ(ads_->bannerPosition, engine::Vec2(310, 320)) << "placed at once while the screen plays";
  EXPECT_NEAR(screen_->getBoard()->getPositionY(), (320 - 60.0f - 340) / 2, 0.01f);
  EXPECT_NEAR(screen_->getGiftBar()->getBoundingBox().size.width, 480 - 170 - 40 - 50 - 10, 0.01f);
  driver_->stepFor(6.0f);
  // Six of the bar's 60 seconds add ten points. A bar that kept its percentage but lost its
  // running action would fail here.
  EXPECT_NEAR(screen_->getGiftBar()->getPercentage(), before + 10, 0.5f) << "at the bar's pace";

  // Under a dialog the banner waits for the screen to come back, and so does the bar.
  PopupDialog* cover = PopupDialog::dialog();
  // The dialog pauses the screen; the two frames after it let the banner go before the state is
  // read.
  cover->show(zo::ui::Dialog::TopLevel);
  driver_->step(2);
  EXPECT_FALSE(ads_->bannerVisible);
  const float covered = screen_->getGiftBar()->getPercentage();
  // A banner loaded under the dialog still triggers the layout. It must neither show the banner
  // over the dialog nor start the bar, which therefore stays at the same value for the next 3 s.
  ads_->fireBannerLoaded();
  EXPECT_FALSE(ads_->bannerVisible);
  driver_->stepFor(3.0f);
  EXPECT_FLOAT_EQ(screen_->getGiftBar()->getPercentage(), covered);
  cover->onOkButtonPressed();
  driver_->stepFor(0.9f);
  EXPECT_FALSE(ads_->bannerVisible) << "1 s after the screen resumes";
  // Now 1.1 s have passed since the dialog was closed, just past the 1 s wait; the check above was
  // at 0.9 s.
  driver_->stepFor(0.2f);
  EXPECT_TRUE(ads_->bannerVisible);
  // One point takes 0.6 s, so 1.1 s is worth up to 1.8 points and the margin of 1 leaves room for
  // the dialog's closing.
  EXPECT_GT(screen_->getGiftBar()->getPercentage(), covered + 1) << "the bar rebuilt under the dialog fills again";
}

TEST_F(GameSceneTest, TheTimeOutIsHandledOnceAndTheThirdInARowStartsTheGameAgain) {
  GameData* data = GameData::getInstance();
  data->setStr_board(fullBoard());
  data->setLevel(5);
  data->setScore(1200);
  data->setHighScore(1000);
  // The rounds build on each other: _numLose is static and survives the change of screen, so each
  // new screen sees the time-outs of the ones before.
  for (int timeOut = 1; timeOut <= 3; ++timeOut) {
    SCOPED_TRACE(timeOut);
    // open() uses 1.6 of the 3 s. After one more second 0.4 s are left and no dialog may show; the
    // second after that takes the time below zero.
    data->setTime(3.0f);
    // This value comes back as the text "12" in the track_playing_time event below.
    zo::set<LevelStartTime>(12L);
    // Level 5 would otherwise bring the lucky deal during open(), and the check for no dialog
    // would find it.
    zo::set<LuckyDealOffered>(true);
    // Cleared in each round so that the counts below cover this round's time-out alone.
    analytics_->events.clear();
    open();
    driver_->stepFor(1.0f);
    EXPECT_EQ(topDialog(), nullptr);
    driver_->stepFor(1.0f);
    EXPECT_EQ(screen_->getClock()->getString(), "0:00");
    const auto plays = analytics_->of("track_play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].at("result"), "play_lose");
    EXPECT_EQ(analytics_->of("track_playing_time")[0].at("time"), "12");
    if (timeOut < 3) {
      EXPECT_LT(time(), 0.0f);
      EXPECT_NE(dynamic_cast<GameOverDialog*>(topDialog()), nullptr);
      EXPECT_EQ(GameScene::_numLose, timeOut);
      EXPECT_EQ(data->getLevel(), 5) << "the record is left alone";
      // The time is still below zero in these frames, so the end would run again on each of them
      // if the screen did not remember that it has ended.
      driver_->stepFor(1.0f);
      EXPECT_EQ(analytics_->of("track_play").size(), 1u) << "handled once";
      continue;
    }
    EXPECT_EQ(topDialog(), nullptr) << "no game-over dialog the third time";
    EXPECT_FALSE(zo::get<LuckyDealOffered>());
    EXPECT_EQ(data->getLevel(), 1);
    // The old record was 1000 and the score 1200. The reset has to compare them before it drops
    // the score, or the new record is lost.
    EXPECT_EQ(data->getHighScore(), 1200) << "the score counts as a record before the reset";
    // The file is read while the interstitial is still unanswered: the reset is saved first, so
    // leaving the game during the ad does not bring the timed-out level back.
    const auto saved = nlohmann::json::parse(writtenFile("gamedata.json"));
    EXPECT_EQ(saved["level"], 1);
    EXPECT_EQ(saved["high_score"], 1200);
    EXPECT_EQ(saved["time"], 500.0);
    ASSERT_EQ(ads_->interstitial.pending.size(), 1u);
    // The count goes back to 0 only after the ad has been answered, as the last check of the round
    // shows.
    EXPECT_EQ(GameScene::_numLose, 3);
    ads_->answer(ads_->interstitial, AdsShowResult::Completed);
    driver_->stepFor(0.3f);
    auto* revive = dynamic_cast<ReviveDialog*>(topDialog());
    ASSERT_NE(revive, nullptr);
    // By now GameData has been reset, so the dialog has to be given the score kept from before.
    EXPECT_EQ(revive->getScoreLabel()->getString(), "1200") << "the score from before the reset";
    EXPECT_EQ(GameScene::_numLose, 0);
  }
}

TEST_F(GameSceneTest, ATimedOutGameInMemoryIsResetWhenTheScreenStarts) {
  GameData* data = GameData::getInstance();
  data->setLevel(6);
  data->setScore(700);
  // A saved game can hold a time below zero, since the first two time-outs leave it that way.
  // Starting from it must not play on with no time.
  data->setTime(-0.5f);
  data->setStr_board(fullBoard());
  open();
  EXPECT_EQ(data->getLevel(), 1);
  EXPECT_EQ(data->getHighScore(), 700);
  // open() itself wrote level 6 to this file, so a 1 here proves that the screen saved again after
  // the reset.
  EXPECT_EQ(nlohmann::json::parse(writtenFile("gamedata.json"))["level"], 1);
}

TEST_F(GameSceneTest, AWonLevelGivesGemsForEveryResultAndOnlyTheFirstEndOfTheLevelRuns) {
  expectCleanLog_ = false;  // the ignored end is a warning line
  GameData* data = GameData::getInstance();
  // Two neighbouring tiles of one picture: matching them empties the board and wins the level.
  data->setStr_board(boardWith({0, 1}));
  // Two time-outs before the win; winning breaks the row and sets the count back to 0.
  GameScene::_numLose = 2;
  open();
  tapSquare(0);
  tapSquare(1);
  // The level ends only after the match line has been drawn, so the state is read after 0.7 s and
  // not right after the second tap.
  driver_->stepFor(0.7f);
  EXPECT_TRUE(screen_->isLevelEnded());
  EXPECT_EQ(analytics_->of("track_play").back().at("result"), "play_win");
  EXPECT_EQ(GameScene::_numLose, 0);
  // Three more ends are tried on the won level: the time running out, then both direct calls. The
  // time-out is passed over silently and each call logs one warning, which makes the count of
  // exactly 2.
  data->setTime(-1);
  driver_->stepFor(0.5f);
  screen_->goToGameOverScene();
  screen_->goToNextLevelScene();
  EXPECT_EQ(engine::LogCapture::count("GameScene: the level has ended already"), 2u);
  ASSERT_EQ(ads_->interstitial.pending.size(), 1u) << "one level end, one interstitial";
  // Failed is chosen on purpose: the gems and the dialog must not depend on the ad having been
  // shown.
  ads_->answer(ads_->interstitial, AdsShowResult::Failed);
  driver_->stepFor(0.5f);
  EXPECT_EQ(balance(IAPManager::GemId), GameScene::WinGems);
  EXPECT_NE(dynamic_cast<LevelCompleteDialog*>(topDialog()), nullptr);
}

TEST_F(GameSceneTest, TheHintIsTakenOnlyForAPairAndBoostersWaitWhileTheBoardIsBusy) {
  // Two separate pairs: 0 and 1 in row 1, columns 1 and 2, and 40 and 41 in row 3, columns 7 and
  // 8. Clearing the second later leaves the first, so the level does not end and the shuffle still
  // has tiles to move.
  GameData::getInstance()->setStr_board(boardWith({0, 1, 40, 41}));
  open();
  for (int tab : {Shop::Hints, Shop::Shuffles}) {
    // None left: the shop on its tab, over the paused screen, and no charge.
    if (tab == Shop::Hints) {
      screen_->onBtnHintPress();
    } else {
      screen_->onBtnShufflePress();
    }
    auto* shop = dynamic_cast<ShopDialog*>(topDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTab(), tab);
    EXPECT_TRUE(screen_->isPaused());
    driver_->stepFor(0.4f);
    shop->hide();
    driver_->stepFor(0.4f);
    EXPECT_FALSE(screen_->isPaused()) << "the shop's hiding resumes the screen";
  }
  EXPECT_TRUE(analytics_->of("track_item").empty());
  // The tap is reported even when there is nothing to spend, while track_item is sent only when an
  // item is used.
  EXPECT_EQ(analytics_->of("track_tap").back().at("button_name"), "btnShuffle");

  // One hint and one shuffle in stock.
  setBalances(0, 1, 1);
  screen_->onBtnHintPress();
  const auto sinks = analytics_->of("track_item");
  ASSERT_EQ(sinks.size(), 1u);
  EXPECT_EQ(sinks[0].at("sink_type"), "sink_hint");
  EXPECT_EQ(sinks[0].at("iap_name"), "hint-item-id");
  EXPECT_EQ(zo::get<LevelHintsUsed>(), 1);
  EXPECT_EQ(balance(IAPManager::HintId), 0);
  Board* board = screen_->getBoard();
  // The hint marks both tiles of the pair; a running action on the background and on the picture
  // is how the marking can be seen from outside.
  for (int index : {0, 1}) {
    Cell* cell = board->getCell(1, index + 1);
    EXPECT_GT(cell->getBackground()->getNumberOfRunningActions(), 0u);
    EXPECT_GT(cell->getCharacter()->getNumberOfRunningActions(), 0u);
  }

  // While a match line is drawn: refused, nothing charged, no event.
  tapSquare(40);
  tapSquare(41);
  ASSERT_TRUE(board->isBusy());
  // Cleared after the two taps, so an event found below can only come from the refused presses.
  analytics_->events.clear();
  // The hint was spent above, so the stock is filled again. With none left, an unchanged balance
  // would prove nothing.
  setBalances(0, 1, 1);
  screen_->onBtnHintPress();
  screen_->onBtnShufflePress();
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(balance(IAPManager::HintId), 1);
  EXPECT_EQ(balance(IAPManager::ShuffleId), 1);
  driver_->stepFor(0.7f);
  ASSERT_FALSE(board->isBusy());

  // A paid shuffle keeps the board solvable.
  screen_->onBtnShufflePress();
  // The count is 1, not 2: the press refused while the board was busy did not count.
  EXPECT_EQ(zo::get<LevelShufflesUsed>(), 1);
  EXPECT_EQ(balance(IAPManager::ShuffleId), 0);
  // find() looks for a pair that can be matched; an empty result would mean the shuffle left the
  // player stuck.
  EXPECT_FALSE(board->find().empty());
}

TEST_F(GameSceneTest, TheLuckyDealIsOfferedOnceALevelFromLevelThree) {
  struct Case {
    int level;
    bool offered;
    int dialogs;  // 0 none, 1 trial, 2 offer
  };
  // Level 3 brings the trial and level 5 the offer. The last case repeats level 5 with the flag
  // already set, so only the flag can be what holds the dialog back.
  for (const Case& c : {Case{1, false, 0}, Case{2, false, 0}, Case{3, false, 1}, Case{5, false, 2}, Case{5, true, 0}}) {
    SCOPED_TRACE(c.level);
    GameData::getInstance()->setLevel(c.level);
    GameData::getInstance()->setStr_board(fullBoard());
    zo::set<LuckyDealOffered>(c.offered);
    // Stops at 1.4 s, short of the usual 1.6, to look just before the deal; the next 0.3 s bring
    // the total to 1.7 s, past its moment.
    open(1.4f);
    EXPECT_EQ(topDialog(), nullptr) << "not before the intro has ended";
    driver_->stepFor(0.3f);
    auto* deal = dynamic_cast<LuckyDealDialog*>(topDialog());
    ASSERT_EQ(deal != nullptr, c.dialogs != 0);
    if (!deal) continue;
    EXPECT_EQ(deal->getDeal(), c.dialogs == 1 ? 0 : 1);
    // The flag is set when the dialog opens, before any answer, so refusing or ignoring the deal
    // uses up the level's one offer too.
    EXPECT_TRUE(zo::get<LuckyDealOffered>());
    driver_->stepFor(0.3f);
    if (c.dialogs == 1) {
      deal->onTrialButtonPressed();
      driver_->stepFor(0.3f);
      EXPECT_EQ(screen_->getBoard()->getFindingType(), Board::FindingOnePicture)
          << "the clear starts once it has hidden";
      driver_->stepFor(1.5f);
      // 136 tiles less 4 leaves 132.
      EXPECT_EQ(screen_->getBoard()->getRemaining(), 132) << "one picture's four tiles";
    } else {
      deal->onNoButtonPressed();
      driver_->stepFor(0.3f);
    }
  }
}

TEST_F(GameSceneTest, AFullGiftBarBringsTheGiftAfterAnInterstitialAndRestartsWhenItCloses) {
  GameData::getInstance()->setStr_board(fullBoard());
  // One second here and 59 below make 60 s of screen time, but the bar starts slightly after the
  // screen, so it is not yet full. The further 1.2 s fill it.
  open(1.0f);
  driver_->stepFor(59.0f);
  EXPECT_TRUE(ads_->interstitial.pending.empty());
  driver_->stepFor(1.2f);
  ASSERT_EQ(ads_->interstitial.pending.size(), 1u) << "full after 60 s";
  // Emptied as soon as the interstitial is asked for; a bar left at full could ask again.
  EXPECT_FLOAT_EQ(screen_->getGiftBar()->getPercentage(), 0);
  ads_->answer(ads_->interstitial, AdsShowResult::Completed);
  driver_->stepFor(0.3f);
  auto* gift = dynamic_cast<LuckyGiftDialog*>(topDialog());
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(analytics_->of("track_show_interstitial").size(), 1u);
  driver_->stepFor(2.0f);
  EXPECT_FLOAT_EQ(screen_->getGiftBar()->getPercentage(), 0) << "held at 0 while the gift shows";

  setBalances(0, 0, 0);
  // The same seed gives the same numbers, so the first draw tells which gift to expect. Seeding
  // again afterwards lets the gift code take that same number, which holds only while nothing else
  // calls std::rand() in between.
  std::srand(7);
  const bool hint = GameScene::giftIsHint(std::rand() % 100);
  std::srand(7);
  gift->onWatchAdButtonPressed();
  ads_->answer(ads_->rewarded, AdsShowResult::Completed);
  driver_->stepFor(0.5f);
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_GT(screen_->getGiftBar()->getPercentage(), 0) << "the bar fills again";
  // The item is added when it reaches its button, not when the ad ends: at 0.5 s both balances are
  // still 0, and by 2.8 s exactly one of them is 1.
  EXPECT_EQ(balance(IAPManager::HintId) + balance(IAPManager::ShuffleId), 0) << "the gift is still flying";
  driver_->stepFor(2.3f);
  EXPECT_EQ(balance(IAPManager::HintId), hint ? 1 : 0);
  EXPECT_EQ(balance(IAPManager::ShuffleId), hint ? 0 : 1);
  // The two rolls on either side of the border: 30 is still a shuffle, 31 is a hint.
  EXPECT_FALSE(GameScene::giftIsHint(30));
  EXPECT_TRUE(GameScene::giftIsHint(31));
}

TEST_F(GameSceneTest, TheTestControlsCostNothingAndSendNothing) {
  GameData::getInstance()->setStr_board(fullBoard());
  open();
  // Opening the screen may send events of its own, so the list is emptied before the controls are
  // used.
  analytics_->events.clear();
  control("forceHint");
  control("forceShuffle");
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(zo::get<LevelHintsUsed>(), 0);
  control("forceGameOver");
  // The control only lowers the time; the screen notices on a following frame, so the dialog is
  // not there right after the press.
  driver_->step(3);
  EXPECT_NE(dynamic_cast<GameOverDialog*>(topDialog()), nullptr) << "the frame after the time dropped below 0";
}

TEST_F(GameSceneTest, ATapMarksTheBoardAndADragDoesNot) {
  GameData::getInstance()->setStr_board(fullBoard());
  open();
  Board* board = screen_->getBoard();
  // Set to a known value first, so that a change can come only from the gestures below.
  board->setListenerType(Board::ListenerCreated);
  // Between the board and the head-up bar, where no square takes the touch.
  driver_->drag(engine::Vec2(200, 276), engine::Vec2(260, 276));
  EXPECT_EQ(board->getListenerType(), Board::ListenerCreated);
  // The tap lands where the drag began, so the movement, and not the place, explains the different
  // result.
  driver_->tap(engine::Vec2(200, 276));
  EXPECT_EQ(board->getListenerType(), Board::ListenerTapped);
}

TEST_F(GameSceneTest, ALevelEndWhoseDialogCannotBeReadGoesOnToTheBoosterScreen) {
  expectCleanLog_ = false;  // the unreadable dialog is an assertion line
  struct Case {
    const char* file;
    int timeOutsBefore;  // -1: the level is won
  };
  GameData* data = GameData::getInstance();
  auto* files = engine::FileUtils::getInstance();
  // Kept so that each round can drop its broken folder again; left in place, it would break that
  // dialog in the rounds after it.
  const std::vector<std::string> paths = files->getSearchPaths();
  // The three ways a level can end with a dialog: the first time-out, the third in a row and a
  // win. For the win, max(-1, 0) starts the count at 0.
  for (const Case& c : {Case{"GameOverDialog", 0}, Case{"ReviveDialog", 2}, Case{"LevelCompleteDialog", -1}}) {
    SCOPED_TRACE(c.file);
    // A scene file of the dialog's name whose root is a plain node, found before the package's.
    const std::filesystem::path broken = writable_ / "broken" / c.file;
    std::filesystem::create_directories(broken);
    // The JSON itself is valid, so the file loads, but its root is no dialog.
    std::ofstream(broken / (std::string(c.file) + ".scene.json"))
        << R"({"format": "zo-scene", "version": 1, "root": {"class": "Node"}})";
    files->addSearchPath(broken.string(), true);
    data->setStr_board(fullBoard());
    data->setTime(3.0f);
    GameScene::_numLose = std::max(c.timeOutsBefore, 0);
    open();
    // The log counts on through all rounds, so each one compares with its own starting number. It
    // is taken after open(), to leave out anything the opening logs.
    const std::size_t assertions = engine::LogCapture::assertionCount();
    if (c.timeOutsBefore < 0) {
      control("forceNextLevel");
    } else {
      driver_->stepFor(2.0f);
    }
    driver_->step();
    // The level end's interstitial (and the previous booster screen's exit).
    while (ads_->answer(ads_->interstitial, AdsShowResult::Completed)) driver_->step();
    driver_->stepFor(0.7f);
    EXPECT_EQ(engine::LogCapture::assertionCount(), assertions + 1);
    EXPECT_EQ(topDialog(), nullptr);
    // Without this way out the ended level would stay on screen with no dialog to leave it by.
    EXPECT_NE(driver_->findByClass<BoosterScene>(), nullptr) << "the game goes on to the next screen";
    files->setSearchPaths(paths);
  }
}

TEST_F(GameSceneTest, TheBoostersSitAtTheWindowsRightEdgeClearOfTheBannerOnEveryWidth) {
  // The design is 320 points high: a frame twice (width, 320) gives a window `width` wide. The
  // banners are a phone's 320 x 50 units at 3:2, 16:9 and 19.5:9.
  struct Case {
    float width;
    engine::Size banner;
  };
  // Both corners are converted, so the scale of the parents counts in the size too. The box is
  // right only for nodes that are not turned or mirrored.
  auto world = [](const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  };
  GameData::getInstance()->setStr_board(fullBoard());
  GameData::getInstance()->setScore(123456);
  for (const Case& c : {Case{480, {320, 50}}, Case{569, {284, 44}}, Case{640, {284, 44}}, Case{693, {261, 41}}}) {
    SCOPED_TRACE(c.width);
    // A 2 x 569 by 640 frame is scaled by 640 / 320 = 2, which makes the window 569 wide. The
    // ASSERT below checks this first, since the other numbers rest on it.
    driver_->setFrameSize(2 * c.width, 640);
    driver_->setDesignResolution(480, 320);
    ads_->bannerSize = c.banner;
    open();
    ASSERT_FLOAT_EQ(engine::Director::getInstance()->getWinSize().width, c.width);
    EXPECT_FLOAT_EQ(world(driver_->findByName("itemNode")).getMaxX(), c.width) << "the item area ends at the edge";
    EXPECT_FLOAT_EQ(world(driver_->findByName("topBar")).size.width, c.width) << "the bar spans the window";
    // The offset runs from the right edge to the banner's middle. At 480 with a 320 wide banner it
    // is 280, so the banner ends at 480 - 280 + 160 = 360.
    const float bannerRight = c.width - screen_->getBannerOffset() + c.banner.width / 2;
    for (const char* name : {"btnHint2", "lblHint2", "btnShuffle2", "lblNumOfShuffle2"}) {
      const engine::Rect box = world(driver_->findByName(name));
      EXPECT_GT(box.getMinX(), bannerRight) << name << " is clear of the banner";
      EXPECT_LE(box.getMaxX(), c.width) << name << " is on the screen";
    }
    // From 16:9 on, the rest of the head-up bar is clear of the banner too, and of itself, with a
    // six-digit score.
    if (c.width >= 569) {
      // The names are listed from left to right, and each must begin after the one before has
      // ended. Starting at 0 also keeps the first inside the window.
      float right = 0;
      for (const char* name : {"btnPaus", "lblScore2", "timeRemain"}) {
        const engine::Rect box = world(driver_->findByName(name));
        EXPECT_GT(box.getMinX(), right) << name << " is clear of the one before";
        right = box.getMaxX();
      }
      for (const char* name : {"btnPaus", "lblLevel2", "lblScore2", "timeRemain", "powerBar"}) {
        EXPECT_LT(world(driver_->findByName(name)).getMaxX(), bannerRight - c.banner.width)
            << name << " is clear of the banner";
      }
    }
    // The gifts fly to their buttons.
    EXPECT_EQ(driver_->findByName("btnHintNode")->getPosition(),
              engine::testing::Driver::worldCenter(driver_->findByName("btnHint2")));
    EXPECT_EQ(driver_->findByName("btnShuffleNode")->getPosition(),
              engine::testing::Driver::worldCenter(driver_->findByName("btnShuffle2")));
  }
  // Back to a 480 x 320 window, the size the numbers of the other tests are worked out for.
  driver_->setFrameSize(960, 640);
  driver_->setDesignResolution(480, 320);
}

TEST_F(GameSceneTest, AGiftWhoseInterstitialAnswersAfterTheLevelEndedIsNotOffered) {
  for (const char* end : {"forceNextLevel", "forceGameOver"}) {
    SCOPED_TRACE(end);
    GameData::getInstance()->setStr_board(fullBoard());
    // More than the 61.2 s the bar needs, so the clock cannot end the level before the control
    // does.
    GameData::getInstance()->setTime(300);
    open(1.0f);
    while (ads_->answer(ads_->interstitial, AdsShowResult::Failed)) driver_->step();  // an earlier screen's exit
    driver_->stepFor(60.2f);
    ASSERT_EQ(ads_->interstitial.pending.size(), 1u) << "the gift's interstitial is still out";
    control(end);
    // A forced game over is noticed a frame later, so a few frames run before the level counts as
    // ended.
    driver_->step(3);
    ASSERT_TRUE(screen_->isLevelEnded());
    while (ads_->answer(ads_->interstitial, AdsShowResult::Completed)) driver_->step();
    driver_->stepFor(0.5f);
    EXPECT_EQ(driver_->findByClass<LuckyGiftDialog>(), nullptr) << "no gift over the level's end";
    EXPECT_TRUE(dynamic_cast<LevelCompleteDialog*>(topDialog()) || dynamic_cast<GameOverDialog*>(topDialog()));
  }
}

TEST_F(GameSceneTest, TheIntroShowsTheLevelOverADimmedBandThenClearsAway) {
  GameData::getInstance()->setLevel(5);
  GameData::getInstance()->setStr_board(fullBoard());
  // Keeps the lucky deal of level 5 from opening over the screen at the end of the intro.
  zo::set<LuckyDealOffered>(true);
  auto bands = [&] {
    // The band has no name to look for, so it is known by its opacity of exactly 100. The search
    // runs anew on each call and sees the nodes of that moment.
    return driver_->findAll([](engine::Node* n) {
      auto* layer = dynamic_cast<engine::LayerColor*>(n);
      return layer && layer->getOpacity() == 100;
    });
  };
  // 0.6 s falls inside the hold, which lasts from 0.45 to 0.95 s.
  open(0.6f);
  auto* text = dynamic_cast<engine::Text*>(driver_->findByName("txtLevel"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Level 5");
  engine::Node* banner = text->getParent();  // the nine-slice banner "levelNotification"
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_FLOAT_EQ(banner->getScale(), 1.0f) << "grown in 0.45 s, held for 0.5 s";
  EXPECT_EQ(bands().size(), 1u);
  driver_->stepFor(1.0f);
  // The banner is shrunk to nothing but still exists, which is why the pointer taken earlier can
  // still be read.
  EXPECT_FLOAT_EQ(banner->getScale(), 0.0f);
  EXPECT_TRUE(bands().empty()) << "the band goes with the banner";
}

}  // namespace
