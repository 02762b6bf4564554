// The play dialogs read from the package's scene files over the engine's test driver, with the
// scripted ads service: their rewarded and interstitial flows, busy flags, failure message boxes,
// banners and bookings.

#include "game/support/GameFixture.hpp"

#include "analytics/StackScreenManager.hpp"
#include "common/LanguageSwitcher.hpp"
#include "common/MultilingualLabel.hpp"
#include "common/MultilingualText.hpp"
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

#include <zo/ui/Scale9SpriteWithHsv.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/AudioEngine.hpp>
#include <engine/ControlButton.hpp>
#include <engine/Director.hpp>
#include <engine/Label.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Random.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using gametest::FakeAdsManager;

// The helpers split a flow into its moments: shown() brings a dialog in, the test calls the
// dialog's own handlers, answer() ends the pending ad, and closePopup() checks and dismisses the
// failure box. Time moves only when a test or helper steps driver_, so a check placed between two
// steps pins down the order of events.
class PlayDialogsTest : public gametest::GameFixture {
 protected:
  // Shows the dialog and steps until it is shown (0.4 s covers every entrance).
  template <class D>
  D* shown(D* dialog) {
    EXPECT_NE(dialog, nullptr);
    dialog->show(zo::ui::Dialog::TopLevel);
    driver_->stepFor(0.4f);
    EXPECT_TRUE(dialog->isActive());
    return dialog;
  }
  // Ends the show that is waiting in the given queue, then steps one frame so the dialog's
  // reaction can be checked on return. The ASSERT needs a void function, and its failure leaves
  // only this helper, not the calling test.
  void answer(FakeAdsManager::Shows& shows, AdsShowResult result) {
    ASSERT_TRUE(ads_->answer(shows, result));
    driver_->step();
  }
  bool popupShown() const { return dynamic_cast<PopupDialog*>(topDialog()) != nullptr; }
  // Accepts only the ad failure box: the text must be the English "watch_ads_failed", so a test
  // that switches language has to switch back before calling this. The 0.3 s step lets the box go,
  // which may uncover the dialog below or bring the next box.
  void closePopup() {
    auto* box = dynamic_cast<PopupDialog*>(topDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentLabel()->getString(),
              LanguageSwitcher::getInstance()->getText(Language::English, "watch_ads_failed"));
    box->onOkButtonPressed();
    driver_->stepFor(0.3f);
  }
  // The results come in the order they were tracked since the events were last cleared. Tests
  // compare the whole vector, so a missing, extra or swapped event fails as well as a wrong one.
  std::vector<std::string> watchResults() const {
    std::vector<std::string> results;
    for (const auto& event : analytics_->of("track_watch")) results.push_back(event.at("result"));
    return results;
  }
  std::size_t conversions() const { return analytics_->of("conversion_watch_video_ad").size(); }
  engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }
  // Not a plain query: it first moves time on by 0.7 s to let a scene change happen, then looks
  // for the screen. Checks on the state before the change must come before this call.
  template <class Screen>
  bool runs() {
    driver_->stepFor(0.7f);
    return driver_->findByClass<Screen>() != nullptr;
  }
};

TEST_F(PlayDialogsTest, ARewardedFlowReportsEachResultAndActsOnIt) {
  // One row per ad result. Completed, for example, expects "watch_done", one conversion, one
  // callback and no message box, while NotReady and Failed share "watch_error" and differ from
  // Unavailable only in that name.
  struct Case {
    AdsShowResult result;
    const char* watch;
    std::size_t conversions;
    bool callback;
  };
  const Case cases[] = {{AdsShowResult::Completed, "watch_done", 1, true},
                        {AdsShowResult::Unavailable, "watch_no_ads", 0, false},
                        {AdsShowResult::NotReady, "watch_error", 0, false},
                        {AdsShowResult::Failed, "watch_error", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    // Cleared in each pass, because the checks below expect exactly the one watch event of this
    // result.
    analytics_->events.clear();
    int callbacks = 0;
    WatchAdsDialog* dialog = shown(WatchAdsDialog::openNode());
    dialog->setResultCallBack([&] { ++callbacks; });
    EXPECT_EQ(screenStack().back(), "watch_ads_gem_dialog");
    dialog->onWatchAdsButtonPressed();
    dialog->onWatchAdsButtonPressed();  // while the ad runs: the click only
    dialog->onNoButtonPressed();        // ignored while the ad runs
    // Still 1 after two presses: the second one must not start another show, which would leave an
    // extra ad waiting for an answer.
    EXPECT_EQ(ads_->rewarded.count, 1);
    EXPECT_TRUE(dialog->isActive());
    answer(ads_->rewarded, c.result);
    EXPECT_EQ(watchResults(), std::vector<std::string>{c.watch});
    EXPECT_EQ(conversions(), c.conversions);
    EXPECT_EQ(callbacks, c.callback ? 1 : 0);
    EXPECT_EQ(popupShown(), !c.callback) << "a failure shows the message box at once";
    if (!c.callback) {
      closePopup();
      EXPECT_FALSE(dialog->isWatchingAd()) << "the watch button works again";
    }
    EXPECT_EQ(topDialog(), dialog) << "the dialog stays open either way";
    // The fake's counter runs on across passes, so it goes back to 0 for the next pass to expect 1
    // again.
    ads_->rewarded.count = 0;
    dialog->onNoButtonPressed();
    // In the three failure passes the No press alone has to close the dialog, which also shows
    // that it no longer counts as busy. After Completed the test calls hide() itself.
    if (c.callback) dialog->hide();
    driver_->stepFor(0.3f);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(screenStack().back(), "Transition");
  }
  // Checked after the loop, so it covers the presses of all four passes, the ignored ones
  // included.
  for (const std::string& effect : effects()) EXPECT_EQ(effect, "button-click.wav");
}

TEST_F(PlayDialogsTest, AnAdThatThrowsIsAFailureAndAFlowWhoseDialogIsGoneDoesNothing) {
  // The throwing ad writes a log entry, which is counted below, so this test opts out of the
  // fixture's expectation of a clean log.
  expectCleanLog_ = false;
  ads_->rewarded.throws = true;
  WatchAdsDialog* dialog = shown(WatchAdsDialog::openNode());
  dialog->onWatchAdsButtonPressed();
  // No answer() here: the exception itself ends the flow, and one frame is enough for its result
  // to be tracked.
  driver_->step();
  EXPECT_EQ(watchResults(), std::vector<std::string>{"watch_error"});
  EXPECT_EQ(engine::LogCapture::count("AdFlow: the ad failed: the ad layer broke"), 1u);
  closePopup();

  // The second half needs an ad that stays pending and an empty event list, since it ends by
  // checking that nothing at all was tracked.
  ads_->rewarded.throws = false;
  analytics_->events.clear();
  LuckyGiftDialog* gift = shown(LuckyGiftDialog::openNode());
  int rewards = 0;
  gift->setCallBack([&] { ++rewards; });
  gift->onWatchAdButtonPressed();
  // The screen is replaced while the ad shows: the scene takes its dialogs with it.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  // These frames let the replacement take effect before the ad is answered, so the result arrives
  // after the dialog has gone. From here on the gift pointer must not be used.
  driver_->step(2);
  answer(ads_->rewarded, AdsShowResult::Completed);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(analytics_->events.empty()) << "no event, no message box";
}

TEST_F(PlayDialogsTest, TheLuckyDealTrialRunsItsCallbackOnceShownAndTheOfferAfterAWatchedAd) {
  // Set to false first, so that the true checked below can only come from openNode().
  zo::set<LuckyDealOffered>(false);
  LuckyDealDialog* trial = LuckyDealDialog::openNode(0);
  ASSERT_NE(trial, nullptr);
  EXPECT_TRUE(zo::get<LuckyDealOffered>()) << "marked offered when made";
  int effects = 0;
  // Set before the dialog is shown, because the trial runs its callback by itself at the end of
  // its entrance. The offer further down runs it only after a completed ad, so there it can be set
  // after shown().
  trial->setCallBack([&] { ++effects; });
  EXPECT_EQ(trial->getContentLabel()->getKey(), LuckyDealDialog::TrialKey);
  EXPECT_EQ(trial->getContentLabel()->getString(),
            LanguageSwitcher::getInstance()->getText(Language::English, LuckyDealDialog::TrialKey));
  shown(trial);
  EXPECT_EQ(effects, 1) << "the trial's effect comes once it has shown";
  LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
  EXPECT_EQ(trial->getContentLabel()->getString(),
            LanguageSwitcher::getInstance()->getText(Language::Vietnamese, LuckyDealDialog::TrialKey))
      << "the trial text follows a language change";
  // Back to English, since closePopup() compares the failure text with the English one later in
  // this test.
  LanguageSwitcher::getInstance()->changeLanguage(Language::English);
  trial->onTrialButtonPressed();
  driver_->stepFor(0.3f);
  // The trial button only closes the dialog: the effect has already run once and must not run
  // again.
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(topDialog(), nullptr);

  // The offer: two failed ads queue two message boxes for its hiding; a success hides it and runs
  // the callback at once.
  LuckyDealDialog* offer = shown(LuckyDealDialog::openNode(1));
  bool hidingWhenCalled = false;
  offer->setCallBack([&] {
    ++effects;
    // True only in the span between hide() and the end of the hiding: the dialog is no longer
    // active but still has its parent. A callback run before hide(), or after the dialog has been
    // removed, would give false.
    hidingWhenCalled = !offer->isActive() && offer->getParent() != nullptr;
  });
  // The second pass also shows that a failed ad frees the offer's watch button: without that, the
  // second press would start no show and answer() would have nothing to end.
  for (int failure = 0; failure < 2; ++failure) {
    offer->onWatchAdButtonPressed();
    answer(ads_->rewarded, AdsShowResult::Failed);
    EXPECT_EQ(topDialog(), offer) << "no box while the offer is open";
  }
  offer->onNoButtonPressed();
  driver_->stepFor(0.3f);
  // Each closePopup() removes one box, and the check before it makes sure that there is one. Two
  // boxes for two failures show that the queue neither drops nor merges them.
  ASSERT_TRUE(popupShown());
  closePopup();
  ASSERT_TRUE(popupShown());
  closePopup();
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_EQ(effects, 1) << "declined: no effect";

  offer = shown(LuckyDealDialog::openNode(1));
  offer->setCallBack([&] {
    ++effects;
    hidingWhenCalled = !offer->isActive() && offer->getParent() != nullptr;
  });
  offer->onWatchAdButtonPressed();
  offer->onWatchAdButtonPressed();
  // The counter is not reset in this test: two failed ads on the first offer and one on this offer
  // make 3. A fourth show would mean that the double press got through.
  EXPECT_EQ(ads_->rewarded.count, 3) << "a second press while the ad runs shows nothing";
  answer(ads_->rewarded, AdsShowResult::Completed);
  EXPECT_EQ(effects, 2);
  EXPECT_TRUE(hidingWhenCalled) << "right after hide(), before the hiding ends";
  EXPECT_EQ(watchResults(), (std::vector<std::string>{"watch_error", "watch_error", "watch_done"}));
  driver_->stepFor(0.3f);
  EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(PlayDialogsTest, TheLuckyGiftRewardsBeforeHidingAndItsNoShowsAnInterstitialOnceGone) {
  LuckyGiftDialog* gift = LuckyGiftDialog::openNode();
  ASSERT_NE(gift, nullptr);
  gift->show(zo::ui::Dialog::TopLevel);
  // No frame has passed since show(), so the dialog is still coming in. Had this press been
  // accepted, the gift would be hiding and an interstitial would follow; the count of 0 below
  // rules that out.
  gift->onNoButtonPressed();  // still showing in: the click only
  driver_->stepFor(0.3f);
  // The dialog is placed by its lower left corner: on the 480 by 320 stage, a 300 by 200 panel
  // gives x = 180 / 2 = 90 and y = 120 / 2 = 60.
  EXPECT_EQ(gift->getPosition(), engine::Vec2((480 - 300) / 2.0f, (320 - 200) / 2.0f)) << "bottom left at the centre";
  EXPECT_EQ(ads_->interstitial.count, 0);

  std::vector<std::string> order;
  gift->setCallBack([&] {
    order.push_back(gift->isActive() ? "reward while shown" : "reward after hide");
    // The hide callback is added from inside the reward callback, which works only if the reward
    // comes before the hiding. "flight" then lands second, once the gift has gone; a gift that hid
    // first would record "reward after hide".
    gift->addDialogDidHideCallback([&](zo::ui::Dialog*) { order.push_back("flight"); }, 0);
  });
  gift->onWatchAdButtonPressed();
  answer(ads_->rewarded, AdsShowResult::Unavailable);
  EXPECT_TRUE(popupShown()) << "at once, over the open gift";
  closePopup();
  EXPECT_EQ(topDialog(), gift);
  gift->onWatchAdButtonPressed();
  answer(ads_->rewarded, AdsShowResult::Completed);
  driver_->stepFor(0.3f);
  EXPECT_EQ(order, (std::vector<std::string>{"reward while shown", "flight"}));

  gift = shown(LuckyGiftDialog::openNode());
  gift->onNoButtonPressed();
  driver_->stepFor(0.3f);
  EXPECT_EQ(topDialog(), nullptr);
  ASSERT_EQ(ads_->interstitial.count, 1) << "once the dialog has gone";
  // Cleared after the dialog has gone and before the answer, so the single interstitial event
  // counted below must come from a flow that outlived its dialog.
  analytics_->events.clear();
  answer(ads_->interstitial, AdsShowResult::Completed);
  EXPECT_EQ(analytics_->of("track_show_interstitial").size(), 1u) << "it ran to its end without the dialog";
}

TEST_F(PlayDialogsTest, GameOverContinueBuysTimeAndAFailureComesBackToAFreshDialog) {
  GameData* data = GameData::getInstance();
  data->setScore(1200);
  data->setHighScore(1000);
  // A time below zero is the state of a level that has run out.
  data->setTime(-0.2f);
  data->setStr_board(fullBoard());
  zo::set<LevelStartTime>(300L);
  GameOverDialog* dialog = shown(GameOverDialog::openNode());
  EXPECT_EQ(dialog->getScoreLabel()->getString(), "1200");
  EXPECT_EQ(dialog->getBestScoreLabel()->getString(), "1000");
  EXPECT_EQ(screenStack().back(), "timeout_dialog");
  driver_->tap(engine::Vec2(10, 10));
  driver_->step();
  EXPECT_TRUE(dialog->isActive()) << "a tap outside does not dismiss it";

  dialog->onWatchAdsButtonPressed();
  dialog->onRematchButtonPressed();  // ignored while the ad runs
  answer(ads_->rewarded, AdsShowResult::Failed);
  EXPECT_FALSE(popupShown()) << "the box waits for the dialog's hiding";
  driver_->stepFor(0.3f);
  ASSERT_TRUE(popupShown());
  closePopup();
  auto* again = dynamic_cast<GameOverDialog*>(topDialog());
  ASSERT_NE(again, nullptr) << "a fresh game-over dialog";
  // The flow has already shown this dialog, so the test steps through its entrance directly
  // instead of calling shown(), which would show it a second time.
  driver_->stepFor(0.4f);
  EXPECT_EQ(std::count(analytics_->screens.begin(), analytics_->screens.end(), "timeout_dialog"), 2);
  EXPECT_EQ(zo::get<LevelStartTime>(), 300L) << "nothing bought";

  again->onWatchAdsButtonPressed();
  answer(ads_->rewarded, AdsShowResult::Completed);
  driver_->stepFor(0.3f);
  // The start time moves on by the 110 s bought: 300 + 110 = 410.
  EXPECT_EQ(zo::get<LevelStartTime>(), 410L);
  // The tolerance is needed because the new countdown may already have used some of the stepped
  // time. The file below is compared exactly, since it was written before any of it ran down.
  EXPECT_NEAR(data->getTime(), 110.0f, 0.5f) << "the new play screen counts down from 110 s";
  const auto saved = nlohmann::json::parse(writtenFile("gamedata.json"));
  EXPECT_EQ(saved["time"], 110.0) << "saved before the new play screen";
  EXPECT_TRUE(runs<GameScene>());
  EXPECT_EQ(data->getStr_board(), fullBoard()) << "the same board";
  EXPECT_EQ(watchResults(), (std::vector<std::string>{"watch_error", "watch_done"}));
  EXPECT_EQ(conversions(), 1u);
}

TEST_F(PlayDialogsTest, RematchKeepsTheRecordAtOnceAndLeadsToTheReviveDialogForEveryResult) {
  for (AdsShowResult result : {AdsShowResult::Completed, AdsShowResult::Unavailable}) {
    SCOPED_TRACE(static_cast<int>(result));
    GameData* data = GameData::getInstance();
    data->setScore(1200);
    // Set again in each pass, because the rematch raises the record to 1200 and the second pass
    // would otherwise prove nothing.
    data->setHighScore(1000);
    GameOverDialog* dialog = shown(GameOverDialog::openNode());
    dialog->onRematchButtonPressed();
    dialog->onRematchButtonPressed();  // a double tap: one revive dialog
    EXPECT_EQ(data->getHighScore(), 1200);
    EXPECT_EQ(nlohmann::json::parse(writtenFile("gamedata.json"))["high_score"], 1200) << "saved at once";
    EXPECT_EQ(ads_->interstitial.count, 0) << "the interstitial waits for the hiding";
    driver_->stepFor(0.3f);
    ASSERT_EQ(ads_->interstitial.count, 1);
    answer(ads_->interstitial, result);
    driver_->stepFor(0.1f);
    auto* revive = dynamic_cast<ReviveDialog*>(topDialog());
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->getScoreLabel()->getString(), "1200");
    // The best score is now 1200 rather than 1000: the record was booked at the rematch press,
    // before this dialog was made.
    EXPECT_EQ(revive->getBestScoreLabel()->getString(), "1200");
    revive->hide();
    driver_->stepFor(0.3f);
    ads_->interstitial.count = 0;
  }
  // The events of both passes are counted together: the completed interstitial is tracked, the
  // unavailable one is not, although both lead to the revive dialog.
  EXPECT_EQ(analytics_->of("track_show_interstitial").size(), 1u);
}

TEST_F(PlayDialogsTest, TheReviveDialogSitsBesideTheBannerAndHidesItWhileCovered) {
  // Banner and panel are centred as one row. For a 100-wide banner the row is 100 + 300 = 400,
  // leaving 40 at each side: the banner's centre is 40 + 50 = 90 and the panel's 40 + 100 + 150 =
  // 290. At 180 the row fills all 480, giving 90 and 330; at 320 it would need 620.
  struct Case {
    engine::Size banner;
    float bannerX, bannerY, dialogX;
  };
  // rectTop 60 and bgNode 200 high: y = 60 + Bh + (200 - Bh) / 2. A 320-wide banner and the
  // 300-wide panel do not fit in 480 side by side: the panel stays in the middle, the banner above.
  const Case cases[] = {
      {{100, 50}, 90, 185, 290}, {{0, 0}, 90, 160, 240}, {{180, 50}, 90, 185, 330}, {{320, 50}, 240, 320, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner.width);
    // The size has to be in place before the dialog is opened, since both positions follow from
    // it.
    ads_->bannerSize = c.banner;
    ads_->bannerCalls.clear();
    ReviveDialog* revive = shown(ReviveDialog::openNode());
    EXPECT_TRUE(ads_->bannerVisible);
    EXPECT_FLOAT_EQ(ads_->bannerPosition.x, c.bannerX);
    EXPECT_FLOAT_EQ(ads_->bannerPosition.y, c.bannerY);
    EXPECT_FLOAT_EQ(revive->getPositionX(), c.dialogX);
    // 150 is half the panel's width, so this and the next check cover its left and right edges.
    EXPECT_GE(revive->getPositionX() - 150, 0.0f) << "the panel is whole on the screen";
    EXPECT_LE(revive->getPositionX() + 150, 480.0f) << "the panel is whole on the screen";
    EXPECT_EQ(screenStack().back(), "lose_dialog");

    PopupDialog* cover = PopupDialog::dialog();
    cover->show(zo::ui::Dialog::TopLevel);
    driver_->step(2);
    EXPECT_FALSE(ads_->bannerVisible) << "covered";
    cover->onOkButtonPressed();
    driver_->step(2);
    EXPECT_TRUE(ads_->bannerVisible) << "uncovered";
    // Uncovering must bring the banner back to its place beside the panel, not merely make it
    // visible.
    EXPECT_FLOAT_EQ(ads_->bannerPosition.x, c.bannerX);

    driver_->tap(engine::Vec2(5, 5));
    EXPECT_TRUE(revive->isActive()) << "a tap outside does not dismiss it";
    revive->onRestartButtonPressed();
    revive->onMenuButtonPressed();  // no longer active: the click only
    driver_->stepFor(0.3f);
    EXPECT_FALSE(ads_->bannerVisible) << "hidden once the dialog has gone";
    EXPECT_TRUE(runs<BoosterScene>());
    // An empty scene ends the pass, so that the next one cannot find this pass's BoosterScene and
    // its dialog opens on a plain stage.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    driver_->step(2);
  }
}

TEST_F(PlayDialogsTest, PauseResumesAtOnceShowsItsInterstitialAfterwardsAndSwitchesMusicAndSound) {
  PauseDialog* pause = shown(PauseDialog::openNode());
  EXPECT_EQ(screenStack().back(), "pause_dialog");
  driver_->back();
  driver_->step();
  EXPECT_TRUE(pause->isActive()) << "its back key does nothing";

  auto* audio = engine::AudioEngine::getInstance();
  // The on and off buttons of music and sound: which ones show.
  auto visible = [this] {
    std::string seen;
    for (const char* name : {"btnMusicOn", "btnMusicOff", "btnSoundOn", "btnSoundOff"}) {
      engine::Node* node = driver_->findByName(name);
      seen += node && node->isVisible() ? '1' : '0';
    }
    return seen;
  };
  EXPECT_EQ(visible(), "1010");
  pause->onMusicButtonPressed();
  EXPECT_FALSE(zo::get<MusicEnabled>());
  EXPECT_EQ(audio->getBackgroundMusic(), "");
  EXPECT_EQ(visible(), "0110");
  pause->onMusicButtonPressed();
  EXPECT_TRUE(zo::get<MusicEnabled>());
  EXPECT_EQ(audio->getBackgroundMusic(), "background-music.mp3");
  pause->onSoundButtonPressed();
  EXPECT_FALSE(zo::get<SoundEnabled>());
  EXPECT_EQ(visible(), "1001");
  zo::set<SoundEnabled>(true);

  int resumed = 0;
  pause->setResumeCallback([&] { ++resumed; });
  pause->onResumeButtonPressed();
  pause->onResumeButtonPressed();  // during the hide: the click only
  EXPECT_EQ(resumed, 1) << "at once";
  EXPECT_EQ(ads_->interstitial.count, 0);
  driver_->stepFor(0.3f);
  EXPECT_EQ(ads_->interstitial.count, 1) << "once it has gone";
  answer(ads_->interstitial, AdsShowResult::Failed);
  EXPECT_TRUE(analytics_->of("track_show_interstitial").empty());

  // New game: the callback, then the game starts over (its score kept as a record).
  GameData* data = GameData::getInstance();
  data->setLevel(6);
  data->setScore(900);
  pause = shown(PauseDialog::openNode());
  pause->setResumeCallback([&] { ++resumed; });
  pause->onNewGameButtonPressed();
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(data->getLevel(), 1);
  EXPECT_EQ(data->getHighScore(), 900);
  const auto saved = nlohmann::json::parse(writtenFile("gamedata.json"));
  EXPECT_EQ(saved["level"], 1);
  EXPECT_EQ(saved["str_board"], "");
  EXPECT_TRUE(runs<BoosterScene>());
  // Still the 1 from the resume above, as the counter was not reset: starting a new game adds
  // none.
  EXPECT_EQ(ads_->interstitial.count, 1) << "no interstitial of the pause dialog's own";
}

TEST_F(PlayDialogsTest, TheMusicAndSoundButtonsShowTheSettings) {
  for (bool music : {true, false}) {
    zo::set<MusicEnabled>(music);
    // Sound is set opposite to music, so a dialog that read the wrong setting for a pair of
    // buttons would fail in both passes.
    zo::set<SoundEnabled>(!music);
    PauseDialog* pause = PauseDialog::openNode();
    ASSERT_NE(pause, nullptr);
    // Looks for the button by its normal sprite frame, only within this dialog. A frame that is
    // not found is reported as a failure, because the false returned would otherwise satisfy the
    // checks that expect a hidden button.
    auto visible = [&](const char* frame) {
      for (engine::Node* node :
           driver_->findAll([](engine::Node* n) { return dynamic_cast<zo::detail::ButtonEx*>(n); }, pause)) {
        auto* button = static_cast<zo::detail::ButtonEx*>(node);
        if (button->getRendererNormal() && button->getRendererNormal()->getSpriteFrameName() == frame)
          return button->isVisible();
      }
      ADD_FAILURE() << frame;
      return false;
    };
    EXPECT_EQ(visible("icon_music_on.png"), music);
    EXPECT_EQ(visible("icon_music_off.png"), !music);
    EXPECT_EQ(visible("icon_sound_on.png"), !music);
    EXPECT_EQ(visible("icon_sound_off.png"), music);
  }
}

TEST_F(PlayDialogsTest, HomeSavesAndShowsOneInterstitialForADoubleTapThenTheMainMenu) {
  PauseDialog* pause = shown(PauseDialog::openNode());
  pause->onHomeButtonPressed();
  pause->onHomeButtonPressed();
  EXPECT_EQ(ads_->interstitial.count, 1);
  // Changed after the press and before the answer: finding 4 in the file shows that the save
  // happens once the ad has ended, not at the press.
  GameData::getInstance()->setLevel(4);
  answer(ads_->interstitial, AdsShowResult::Unavailable);
  EXPECT_EQ(nlohmann::json::parse(writtenFile("gamedata.json"))["level"], 4)
      << "saved after the ad, whatever its result";
  EXPECT_TRUE(runs<MainScene>());
  EXPECT_EQ(screenStack().back(), "home_scene");
}

TEST_F(PlayDialogsTest, TheReviveDialogsMenuButtonLeadsToTheMainMenuOnceItHasHidden) {
  ReviveDialog* revive = shown(ReviveDialog::openNode());
  revive->onMenuButtonPressed();
  // Has to come before runs(), which steps time and so lets the hiding and the scene change take
  // place.
  EXPECT_EQ(driver_->findByClass<MainScene>(), nullptr) << "not before the dialog has gone";
  EXPECT_TRUE(runs<MainScene>());
  EXPECT_FALSE(ads_->bannerVisible);
}

// The win is booked when the dialog first opens. 3785 + 200 for the time makes 3985, and 2 hints
// plus 1 shuffle take off 3 * 5 = 15, so the total is 3970. GameData already holds the next level,
// 4, while the booking keeps the finished one, 3.
TEST_F(PlayDialogsTest, TheLevelCompleteDialogBooksTheWinOnceAndShowsTheSameFiguresAfterAFailedAd) {
  GameData* data = GameData::getInstance();
  data->setLevel(3);
  data->setScore(3785);
  data->setTime(20.05f);
  data->setRearrangeType(2);
  data->setStr_board("1_1");
  zo::set<LevelHintsUsed>(2);
  zo::set<LevelShufflesUsed>(1);
  auto* dialog = shown(LevelCompleteDialog::openNode());
  EXPECT_EQ(data->getScore(), 3985) << "+200 for 20.05 s";
  EXPECT_EQ(data->getLevel(), 4);
  EXPECT_FLOAT_EQ(data->getTime(), 500.0f);
  EXPECT_EQ(data->getRearrangeType(), 3);
  EXPECT_EQ(data->getHighScore(), 3985);
  const auto saved = nlohmann::json::parse(writtenFile("gamedata.json"));
  EXPECT_EQ(saved["level"], 4);
  EXPECT_EQ(saved["str_board"], "");
  EXPECT_EQ(saved["time"], 500.0);
  ASSERT_TRUE(dialog->getBooking().has_value());
  // A copy, because the failed ad below closes this dialog and the figures are compared with those
  // of the dialog that replaces it.
  const LevelCompleteDialog::Booking first = *dialog->getBooking();
  EXPECT_EQ(first.level, 3);
  EXPECT_EQ(first.score, 3985);
  EXPECT_EQ(first.total, 3970) << "3985 less 5 for each of the 3 boosters";
  EXPECT_EQ(screenStack().back(), "win_dialog");

  dialog->onWatchAdsButtonPressed();
  dialog->onBtnNextLevelPress();  // ignored while the ad runs
  answer(ads_->rewarded, AdsShowResult::Failed);
  driver_->stepFor(0.3f);
  EXPECT_EQ(zo::get<LevelHintsUsed>(), 0) << "cleared when it left";
  closePopup();
  auto* again = dynamic_cast<LevelCompleteDialog*>(topDialog());
  ASSERT_NE(again, nullptr);
  driver_->stepFor(0.4f);
  EXPECT_EQ(data->getScore(), 3985) << "no second bonus";
  EXPECT_EQ(data->getLevel(), 4) << "no level skipped";
  ASSERT_TRUE(again->getBooking().has_value());
  EXPECT_EQ(again->getBooking()->total, first.total);
  // The stored counter was already 0 when this dialog opened, so the 2 can only have been carried
  // over from the first booking. Counting afresh would give a total of 3985 instead of 3970.
  EXPECT_EQ(again->getBooking()->hints, 2) << "the first showing's figures";

  // Read just before the ad, so the check measures the 10 gems of this reward whatever the balance
  // was.
  const int gems = balance(IAPManager::GemId);
  again->onWatchAdsButtonPressed();
  answer(ads_->rewarded, AdsShowResult::Completed);
  EXPECT_EQ(balance(IAPManager::GemId), gems + 10);
  const auto rewards = analytics_->of("track_reward");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].at("reward_name"), "gem-currency-id");
  EXPECT_EQ(rewards[0].at("value"), "10");
  EXPECT_TRUE(runs<BoosterScene>());
}

TEST_F(PlayDialogsTest, TheNextModeFollowsTheLevelThenDrawsAnotherMode) {
  struct Case {
    int level, current, mode;
  };
  // In these rows the mode is the level less one, whatever the current mode: level 2 gives 1,
  // level 4 gives 3 and level 7 gives 6.
  for (const Case& c : {Case{2, 0, 1}, Case{4, 6, 3}, Case{7, 0, 6}})
    EXPECT_EQ(LevelCompleteDialog::nextMode(c.level, c.current), c.mode);
  // A fixed seed makes the draws the same on each run. The loops make 7 * 20 = 140 draws at levels
  // 8 to 27, and each must stay within 0 to 6 without repeating the current mode.
  engine::Random::seed(7);
  for (int current = 0; current <= 6; ++current) {
    for (int draw = 0; draw < 20; ++draw) {
      const int mode = LevelCompleteDialog::nextMode(8 + draw, current);
      EXPECT_GE(mode, 0);
      EXPECT_LE(mode, 6);
      EXPECT_NE(mode, current);
    }
  }
}

TEST_F(PlayDialogsTest, ALanguageSwitchRetextsEveryLocalisedNodeOnTheStage) {
  for (zo::ui::Dialog* dialog : std::initializer_list<zo::ui::Dialog*>{
           PauseDialog::openNode(), GameOverDialog::openNode(), LuckyDealDialog::openNode(1),
           LuckyGiftDialog::openNode(), WatchAdsDialog::openNode(), ReviveDialog::openNode(),
           LevelCompleteDialog::openNode()}) {
    ASSERT_NE(dialog, nullptr);
    dialog->show(zo::ui::Dialog::TopLevel);
  }
  driver_->stepFor(1.0f);
  const auto localised =
      driver_->findAll([](engine::Node* n) { return dynamic_cast<MultilingualDelegate*>(n) != nullptr; });
  // A lower bound, so that the loop below cannot pass merely because the search found few nodes or
  // none.
  ASSERT_GT(localised.size(), 25u);
  auto* texts = LanguageSwitcher::getInstance();
  // Vietnamese comes first so that both passes are real changes of language, and English last so
  // that the saved setting ends as "en".
  for (Language language : {Language::Vietnamese, Language::English}) {
    texts->changeLanguage(language);
    for (engine::Node* node : localised) {
      auto* text = dynamic_cast<MultilingualDelegate*>(node);
      const std::string expected = texts->getText(language, text->getKey(), MultilingualText::emptyArguments());
      EXPECT_EQ(text->getText(), expected) << text->getKey();
      EXPECT_NE(expected, LanguageSwitcher::MissingText) << text->getKey();
    }
  }
  EXPECT_EQ(zo::get<LanguageSetting>(), "en");
}

TEST_F(PlayDialogsTest, AnOutsideTapDeclinesAnOfferButNeverEndsALevelsDialog) {
  struct Case {
    const char* name;
    std::function<zo::ui::Dialog*()> open;
    bool hides;
  };
  const Case cases[] = {
      {"pause", [] { return PauseDialog::openNode(); }, true},
      {"watch ad", [] { return WatchAdsDialog::openNode(); }, true},
      {"lucky deal", [] { return LuckyDealDialog::openNode(1); }, true},
      {"lucky gift", [] { return LuckyGiftDialog::openNode(); }, true},
      {"game over", [] { return GameOverDialog::openNode(); }, false},
      {"revive", [] { return ReviveDialog::openNode(); }, false},
      {"level complete", [] { return LevelCompleteDialog::openNode(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zo::ui::Dialog* dialog = shown(c.open());
    driver_->tap(engine::Vec2(3, 3));
    driver_->stepFor(0.4f);
    EXPECT_EQ(topDialog() == nullptr, c.hides);
    // A dialog that ignored the tap is still open, so the test hides it before the next row;
    // otherwise the later topDialog() checks would see it.
    if (!c.hides) {
      dialog->hide();
      driver_->stepFor(0.4f);
    }
  }
}

TEST_F(PlayDialogsTest, AnOutsideTapWhileAnOffersAdRunsKeepsTheOfferOpen) {
  struct Case {
    const char* name;
    // Returns with the ad still pending, so the loop below can tap first and answer afterwards.
    std::function<zo::ui::Dialog*()> openAndWatch;
  };
  const Case cases[] = {
      {"watch ad",
       [this] {
         WatchAdsDialog* d = shown(WatchAdsDialog::openNode());
         d->onWatchAdsButtonPressed();
         return d;
       }},
      {"lucky deal",
       [this] {
         LuckyDealDialog* d = shown(LuckyDealDialog::openNode(1));
         d->onWatchAdButtonPressed();
         return d;
       }},
      {"lucky gift",
       [this] {
         LuckyGiftDialog* d = shown(LuckyGiftDialog::openNode());
         d->onWatchAdButtonPressed();
         return d;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zo::ui::Dialog* dialog = c.openAndWatch();
    driver_->tap(engine::Vec2(3, 3));
    driver_->stepFor(0.4f);
    EXPECT_EQ(topDialog(), dialog) << "ignored while the ad runs";
    answer(ads_->rewarded, AdsShowResult::Failed);
    // Watch ad and lucky gift show their box at once, and it has to go before the next tap can
    // reach the dialog beneath. The lucky deal has none yet at this point.
    if (popupShown()) closePopup();
    driver_->tap(engine::Vec2(3, 3));
    driver_->stepFor(0.4f);
    if (popupShown()) closePopup();  // the lucky deal's box comes as it hides
    EXPECT_EQ(topDialog(), nullptr) << "declined by a tap once the ad has failed";
  }
}

TEST_F(PlayDialogsTest, TheQuitControlKeepsTheScoreAsARecordInTheFileBeforeTheGameEnds) {
  GameData* data = GameData::getInstance();
  data->setScore(1500);
  data->setHighScore(900);
  PauseDialog* pause = shown(PauseDialog::openNode());
  pause->onBtnQuitGamePress(nullptr, engine::ControlButton::TOUCH_UP_INSIDE);
  // Read before the next frame is stepped, so the save has to happen inside the quit handler
  // itself, while the game is still running.
  EXPECT_EQ(nlohmann::json::parse(writtenFile("gamedata.json"))["high_score"], 1500)
      << "in the file, not only in memory";
  driver_->step();
  EXPECT_TRUE(engine::Director::getInstance()->isEnded());
  // The fixture ends on a running scene.
  engine::Director::getInstance()->reset();
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  driver_->step();
}

TEST_F(PlayDialogsTest, LeavingTheReviveDialogAfterATimeOutStartsTheGameAgainBeforeTheNextScreen) {
  // Given up at the game-over dialog: the timed-out level is still in memory. The next screen
  // already shows the new game (the booster screen's title is its level).
  for (bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "menu");
    GameData* data = GameData::getInstance();
    // Set again in each pass, because leaving the dialog puts the game back to level 1.
    data->setLevel(5);
    data->setScore(1200);
    data->setTime(-0.2f);
    ReviveDialog* revive = shown(ReviveDialog::openNode());
    EXPECT_EQ(revive->getScoreLabel()->getString(), "1200");
    if (restart) {
      revive->onRestartButtonPressed();
    } else {
      revive->onMenuButtonPressed();
    }
    // Long enough for the dialog to hide. The new game is checked here, before runs() steps on to
    // the next screen, which takes its title from this data.
    driver_->stepFor(0.3f);
    EXPECT_EQ(data->getLevel(), 1);
    EXPECT_FLOAT_EQ(data->getTime(), 500.0f);
    EXPECT_EQ(data->getHighScore(), 1200) << "the score counts as a record";
    EXPECT_EQ(nlohmann::json::parse(writtenFile("gamedata.json"))["level"], 1);
    if (restart) {
      ASSERT_TRUE(runs<BoosterScene>());
      // Gathers the titles of all buttons on the stage, as the level title is one of them. "Level
      // 1" shows that the screen was built after the reset from level 5.
      std::vector<std::string> titles;
      for (engine::Node* node :
           driver_->findAll([](engine::Node* n) { return dynamic_cast<zo::detail::ButtonEx*>(n) != nullptr; })) {
        titles.push_back(static_cast<zo::detail::ButtonEx*>(node)->getTitleText());
      }
      EXPECT_NE(std::find(titles.begin(), titles.end(), "Level 1"), titles.end());
    } else {
      EXPECT_TRUE(runs<MainScene>());
    }
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    driver_->stepFor(0.6f);
  }
}

}  // namespace
