/*
 * Reads the dialog from its scene, books a won level into GameData once, and shows the result. The
 * optional booking_ steers the flow: while it is empty, onEnter books the win and fills it; once
 * set, the figures are only displayed. When a rewarded ad fails, those figures are copied into a
 * fresh dialog, so the bonus and the level step are not applied twice. Next and a completed ad
 * both lead on to the booster screen. The per-level booster counters are read here and go back to
 * zero when the dialog exits.
 */
#include "dialogs/LevelCompleteDialog.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GAchievement.hpp"
#include "managers/GameSettings.hpp"
#include "scenes/BoosterScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Random.hpp>
#include <engine/Text.hpp>

namespace {

// "x<count>", written by appending: g++ 12 warns falsely (-Wrestrict) on "x" + std::to_string(n).
std::string timesText(int count) {
  std::string text = "x";
  text += std::to_string(count);
  return text;
}

}  // namespace

LevelCompleteDialog* LevelCompleteDialog::read() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(false);
  // The loader must be in the library before the scene is read, since the reader finds the class
  // through this name.
  library->registerNodeLoader("LevelCompleteDialog",
                              zo::GenericLoader<LevelCompleteDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<LevelCompleteDialog>(library, SceneFile);
}

LevelCompleteDialog* LevelCompleteDialog::openNode() { return read(); }

LevelCompleteDialog* LevelCompleteDialog::openNode(const Booking& booking) {
  LevelCompleteDialog* dialog = read();
  if (dialog) {
    // booking_ has to be set before the dialog enters: onEnter takes an empty one as a win still
    // to be booked. The labels are filled at once because onEnter will then skip book(), which
    // otherwise fills them.
    dialog->booking_ = booking;
    dialog->showBooking(booking);
  }
  return dialog;
}

LevelCompleteDialog* LevelCompleteDialog::create() { return engine::createDefault<LevelCompleteDialog>(); }

bool LevelCompleteDialog::init() {
  if (!DialogBase::init()) return false;
  setIgnoreTouchOutside(true);
  adsManager_ = ad_flow::service();
  return true;
}

void LevelCompleteDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // These are the live counters. For a dialog reopened after a failed ad they may already be zero,
  // and showBooking then puts the carried counts in their place.
  if (hintItem_) hintItem_->setString(timesText(zo::get<LevelHintsUsed>()));
  if (shuffleItem_) shuffleItem_->setString(timesText(zo::get<LevelShufflesUsed>()));
}

int LevelCompleteDialog::nextMode(int newLevel, int currentMode) {
  // New level 1 gives mode 0 and new level 7 gives mode 6, so the early levels step through the
  // modes in order.
  if (newLevel < 8) return newLevel - 1;
  // From level 8 on, the draw repeats until it differs from the current mode. With mode 3, a drawn
  // 3 is thrown away and the next draw is tried.
  int mode = currentMode;
  while (mode == currentMode) mode = engine::Random::randomInt(0, 6);
  return mode;
}

void LevelCompleteDialog::onEnter() {
  DialogBase::onEnter();
  // Entering the same dialog a second time books nothing, because book() has set booking_.
  if (!booking_) book();
}

void LevelCompleteDialog::book() {
  GameData* data = GameData::getInstance();
  // The time left is worth ten points a unit, cut to a whole number after the multiplication:
  // 12.37 left adds 123. This must come before the time is reset below, and before the checks and
  // the figures that use the score.
  data->setScore(data->getScore() + static_cast<int>(data->getTime() * 10));
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Score));
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Level));
  Booking booking;
  // The figures are taken while GameData still holds the won level; after setLevel below they
  // would show the next one.
  booking.level = data->getLevel();
  booking.score = data->getScore();
  booking.hints = zo::get<LevelHintsUsed>();
  booking.shuffles = zo::get<LevelShufflesUsed>();
  // A score of 1200 with 2 hints and 1 shuffle gives 1200 - 5 * 3 = 1185. The penalty touches only
  // this figure: the score in GameData stays at 1200.
  booking.total = booking.score - BoosterPenalty * (booking.hints + booking.shuffles);
  showBooking(booking);
  booking_ = booking;
  data->saveHighScore();
  data->setTime(GameData::DefaultTime);
  data->setLevel(data->getLevel() + 1);
  // Reads the level just raised, so the order of these two calls matters. Winning level 3 makes it
  // 4 and gives mode 3; winning level 7 makes it 8 and starts the random draw.
  data->setRearrangeType(nextMode(data->getLevel(), data->getRearrangeType()));
  data->setStr_board("");
  // Saved last, so that the file holds the new level, its mode, the reset time and the cleared
  // board together.
  data->save(GameData::FileName);
}

// Fills whatever labels the scene has bound; a missing one is skipped. It changes no game data, so
// it can be called for a new win and for a carried one alike.
void LevelCompleteDialog::showBooking(const Booking& booking) {
  if (lblScore) lblScore->setString(std::to_string(booking.score));
  if (lblLevel) lblLevel->setString(std::to_string(booking.level));
  if (lblTotalScore) lblTotalScore->setString(std::to_string(booking.total));
  if (hintItem_) hintItem_->setString(timesText(booking.hints));
  if (shuffleItem_) shuffleItem_->setString(timesText(booking.shuffles));
}

void LevelCompleteDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  play_dialogs::trackScreen(ScreenName);
}

void LevelCompleteDialog::onExit() {
  DialogBase::onExit();
  // Cleared on leaving and not in book(), so the next level starts counting from zero while this
  // dialog can still read the counts.
  zo::set<LevelHintsUsed>(0);
  zo::set<LevelShufflesUsed>(0);
  play_dialogs::untrackScreen();
}

void LevelCompleteDialog::pause() { DialogBase::pause(); }

void LevelCompleteDialog::resume() { DialogBase::resume(); }

void LevelCompleteDialog::onBtnNextLevelPress() {
  play_dialogs::playClick();
  // The click has already sounded; a press while the dialog is not idle ends here, which also
  // keeps a running ad from being cut off by a scene change.
  if (!isIdle()) return;
  hide();
  GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Balances));
  BoosterScene::openScene();
}

void LevelCompleteDialog::onWatchAdsButtonPressed() {
  play_dialogs::playClick();
  if (!isIdle()) return;
  watchRewardedAd(
      [this] {
        AnalyticsUtils::trackEvent(RewardEvent{"reward_done", IAPManager::GemId, RewardGems});
        GAchievement::getInstance()->checkAchievement(static_cast<int>(AchievementType::Balances));
        IAPManager::getInstance()->giveItem(IAPManager::GemId, RewardGems);
        hide();
        BoosterScene::openScene();
      },
      [this] {
        // Copied by value, since the callbacks below run after this dialog has hidden and must not
        // reach back into it. Without a booking the copy is all zeros.
        const Booking booking = booking_.value_or(Booking{});
        // The steps are chained: this dialog hides, the message box shows, and then the new dialog
        // opens with the copied figures. The callback is added before hide() so that it is in
        // place when the hiding ends.
        addDialogDidHideCallback(
            [booking](zo::ui::Dialog*) {
              play_dialogs::showFailureBoxThen([booking] { play_dialogs::showOrBoosterScreen(openNode(booking)); });
            },
            0);
        hide();
      });
}

bool LevelCompleteDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  // Names meant for another target are left to it. For this one, the chain stops at the first
  // member that accepts the name.
  if (target != this) return false;
  return SCENE_BIND(name, node, lblLevel) || SCENE_BIND(name, node, lblScore) ||
         SCENE_BIND(name, node, lblTotalScore) || SCENE_BIND(name, node, hintItem_) ||
         SCENE_BIND(name, node, shuffleItem_) || SCENE_BIND(name, node, bgNode_) || SCENE_BIND(name, node, rectTop_);
}

engine::SEL_MenuHandler LevelCompleteDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // Menu selectors carry the class name as a prefix, while the control selectors below are bare
  // names. Both must match the scene's text exactly.
  return scene_binding::resolveMenu<LevelCompleteDialog>(
      this, selector,
      {{"LevelCompleteDialog::onBtnNextLevelPress", &LevelCompleteDialog::onBtnNextLevelPress},
       {"LevelCompleteDialog::onWatchAdsButtonPressed", &LevelCompleteDialog::onWatchAdsButtonPressed}});
}

engine::SEL_ControlHandler LevelCompleteDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveControl<LevelCompleteDialog>(selector,
                                                            {{"onBtnSharePress", &LevelCompleteDialog::onBtnSharePress},
                                                             {"onBtnRatePress", &LevelCompleteDialog::onBtnRatePress}});
}
