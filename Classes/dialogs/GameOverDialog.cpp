/*
 * Shows the final score and offers two ways on: a rematch, which leads through an interstitial to
 * the revive dialog, or a rewarded ad, which gives the level more time. Each way first registers a
 * did-hide callback and then hides the dialog, so the next screen opens once this one is gone.
 * Those callbacks capture no pointer to the dialog, since they and the ad flow can outlive it.
 */
#include "dialogs/GameOverDialog.hpp"

#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "dialogs/ReviveDialog.hpp"
#include "managers/GameSettings.hpp"
#include "scenes/GameScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/Create.hpp>
#include <engine/Text.hpp>

namespace {

// A fresh game-over dialog at the top level; without one (a bad asset) the booster screen.
void showGameOver() { play_dialogs::showOrBoosterScreen(GameOverDialog::openNode()); }

}  // namespace

// The loader is registered under the class name so that the scene reader can build this type from
// the file. The result may be null, which showOrBoosterScreen covers.
GameOverDialog* GameOverDialog::openNode() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(false);
  library->registerNodeLoader("GameOverDialog", zo::GenericLoader<GameOverDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<GameOverDialog>(library, SceneFile);
}

GameOverDialog* GameOverDialog::create() { return engine::createDefault<GameOverDialog>(); }

bool GameOverDialog::init() {
  if (!DialogBase::init()) return false;
  // Only its buttons close it: a tap outside would leave the play screen without a clock.
  setIgnoreTouchOutside(true);
  // May be null when no service is registered; the ad flow then answers NotReady.
  adsManager_ = ad_flow::service();
  return true;
}

void GameOverDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  play_dialogs::trackScreen(ScreenName);
}

void GameOverDialog::onExit() {
  DialogBase::onExit();
  play_dialogs::untrackScreen();
}

// Runs once the scene file's nodes are in place. Either label may be absent from the file. The
// texts are set once, so later changes to the record do not show.
void GameOverDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  const GameData* data = GameData::getInstance();
  if (lblScore_) lblScore_->setString(std::to_string(data->getScore()));
  if (lblBestScore_) lblBestScore_->setString(std::to_string(data->getHighScore()));
}

void GameOverDialog::onRematchButtonPressed() {
  play_dialogs::playClick();
  // The click sounds on each press, but a press while the dialog is not idle stops here; otherwise
  // it could register a second callback.
  if (!isIdle()) return;
  GameData* data = GameData::getInstance();
  // Goes before the save, so that the file written next already holds a new high score.
  data->saveHighScore();
  data->save(GameData::FileName);
  // A local copy for the lambda, which would otherwise have to capture this to reach the member.
  std::shared_ptr<AdsManager> ads = adsManager_;
  addDialogDidHideCallback(
      [ads](zo::ui::Dialog*) {
        // The dialog is gone by the time the interstitial answers: the follow-up needs nothing of it.
        ad_flow::interstitial(ads, std::nullopt,
                              [](AdsShowResult) { play_dialogs::showOrBoosterScreen(ReviveDialog::openNode()); });
      },
      0);
  hide();
}

// The two handlers passed on use this, so they may run only while the dialog lives. The callbacks
// they register run after hiding and capture nothing.
void GameOverDialog::onWatchAdsButtonPressed() {
  play_dialogs::playClick();
  if (!isIdle()) return;
  watchRewardedAd(
      [this] {
        addDialogDidHideCallback(
            [](zo::ui::Dialog*) {
              // Moves the start forward, so time counted from it shrinks by ContinueSeconds: a
              // start of 1000 becomes 1000 + ContinueSeconds. The time left is set to the same
              // amount and queued for saving before the scene opens.
              zo::set<LevelStartTime>(zo::get<LevelStartTime>() + ContinueSeconds);
              GameData* data = GameData::getInstance();
              data->setTime(static_cast<float>(ContinueSeconds));
              data->save(GameData::FileName);
              GameScene::openScene();
            },
            0);
        hide();
      },
      [this] {
        // This dialog is already hiding, so after the failure box showGameOver builds a new one.
        addDialogDidHideCallback([](zo::ui::Dialog*) { play_dialogs::showFailureBoxThen(showGameOver); }, 0);
        hide();
      });
}

// Nodes meant for another target are declined. The chain stops at the first member that accepts
// the name, and a name none accepts gives false.
bool GameOverDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, lblScore_) || SCENE_BIND(name, node, lblBestScore_) ||
         SCENE_BIND(name, node, adsNode_) || SCENE_BIND(name, node, bgNode_) || SCENE_BIND(name, node, rectTop_);
}

// These texts are matched against the selectors passed in, so renaming a method must leave its
// text alone. The menu texts carry the class prefix, the control texts below do not.
engine::SEL_MenuHandler GameOverDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<GameOverDialog>(
      this, selector,
      {{"GameOverDialog::onRematchButtonPressed", &GameOverDialog::onRematchButtonPressed},
       {"GameOverDialog::onWatchAdsButtonPressed", &GameOverDialog::onWatchAdsButtonPressed}});
}

engine::SEL_ControlHandler GameOverDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveControl<GameOverDialog>(selector, {{"onBtnSharePress", &GameOverDialog::onBtnSharePress},
                                                                  {"onBtnRatePress", &GameOverDialog::onBtnRatePress}});
}
