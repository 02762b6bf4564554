/*
 * Shows the lose dialog's scores, keeps an ad banner beside its panel, and leads on to the next
 * screen. The scene reader binds the labels and nodes, after which the scores are filled in from
 * the game data; setScores can overwrite them later. The banner appears once the enter transition
 * is over and again on resume, and is hidden on pause, on exit and after the hide. Both buttons go
 * through one leave step, which restarts a timed-out game before opening the next screen.
 */
#include "dialogs/ReviveDialog.hpp"

#include "ads/AdsManager.hpp"
#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/MenuCalls.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "scenes/BoosterScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Text.hpp>

ReviveDialog* ReviveDialog::openNode() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(false);
  library->registerNodeLoader("ReviveDialog", zo::GenericLoader<ReviveDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<ReviveDialog>(library, SceneFile);
}

ReviveDialog* ReviveDialog::create() { return engine::createDefault<ReviveDialog>(); }

bool ReviveDialog::init() {
  if (!DialogBase::init()) return false;
  setIgnoreTouchOutside(true);
  // May be null, so each use of the service checks it first.
  adsManager_ = ad_flow::service();
  addDialogDidHideCallback(
      [this](zo::ui::Dialog*) {
        if (adsManager_) adsManager_->hideBannerAd();
      },
      0);
  play_dialogs::addFadingBlackLayer(this);
  return true;
}

void ReviveDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  const GameData* data = GameData::getInstance();
  setScores(data->getScore(), data->getHighScore());
}

ReviveDialog* ReviveDialog::setScores(int score, int highScore) {
  if (lblScore_) lblScore_->setString(std::to_string(score));
  if (lblBestScore_) lblBestScore_->setString(std::to_string(highScore));
  return this;
}

void ReviveDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  play_dialogs::trackScreen(ScreenName);
  showBanner();
}

void ReviveDialog::onExit() {
  DialogBase::onExit();
  if (adsManager_) adsManager_->hideBannerAd();
  play_dialogs::untrackScreen();
}

void ReviveDialog::pause() {
  DialogBase::pause();
  if (adsManager_) adsManager_->hideBannerAd();
}

void ReviveDialog::resume() {
  DialogBase::resume();
  showBanner();
}

// Without the ads service the dialog is not moved either, as the early return comes before any
// placing.
void ReviveDialog::showBanner() {
  if (!adsManager_) return;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // The first child's width stands for the panel; a dialog without children uses its own width.
  const float panel = getChildren().empty() ? getContentSize().width : getChildren().front()->getContentSize().width;
  const engine::Size banner = adsManager_->getBannerAdSize();
  auto height = [](const engine::Node* node) { return node ? node->getContentSize().height : 0.0f; };
  // x0 is the margin left on each side when banner and panel stand together. With a window of
  // 1000, a panel of 500 and a banner of 300 it is 100, so the banner's centre is at 250 and the
  // dialog's at 650, and the panel ends at 900. A panel of 800 gives -50, the narrow case.
  const float x0 = (window.width - panel - banner.width) / 2;
  adsManager_->showBannerAd();
  if (x0 < 0) {
    // The banner and the panel do not fit side by side: the panel stays whole in the middle and
    // the banner hangs from the top edge above it.
    adsManager_->setBannerAdPosition(engine::Vec2(window.width / 2, window.height));
    setPositionX(window.width / 2);
    return;
  }
  // The y value is the banner's top edge. With a rectTop_ height of 100, a bgNode_ height of 650
  // and a banner height of 250 it is 100 + 250 + 200 = 550, so the banner spans 300 to 550, around
  // the middle of a background that starts at 100. An unbound node counts as height 0.
  adsManager_->setBannerAdPosition(
      engine::Vec2(x0 + banner.width / 2, height(rectTop_) + banner.height + (height(bgNode_) - banner.height) / 2));
  setPositionX(x0 + banner.width + panel / 2);
}

namespace {

// A game given up at the game-over dialog is still in memory with its time run out; the next play
// screen would start it again. It starts again now, so that the next screen shows the new game
// (the booster screen's title is its level).
void startAgainAfterTimeOut() {
  GameData* data = GameData::getInstance();
  // A time of exactly 0 still counts as a running game; only a negative one is reset.
  if (data->getTime() >= 0) return;
  // The high score is stored before the reset, while the finished game is still in memory.
  data->saveHighScore();
  data->resetGameData();
  data->save(GameData::FileName);
}

}  // namespace

void ReviveDialog::leave(void (*next)()) {
  // A second tap during the hide stops here, so only one next screen is opened.
  if (!isActive()) return;
  hide();
  addDialogDidHideCallback(
      [next](zo::ui::Dialog*) {
        startAgainAfterTimeOut();
        next();
      },
      0);
}

void ReviveDialog::onRestartButtonPressed() {
  play_dialogs::playClick();
  leave(BoosterScene::openScene);
}

void ReviveDialog::onMenuButtonPressed() {
  play_dialogs::playClick();
  leave(menu_calls::openMainMenu);
}

bool ReviveDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, lblScore_) || SCENE_BIND(name, node, lblBestScore_) ||
         SCENE_BIND(name, node, bgNode_) || SCENE_BIND(name, node, rectTop_);
}

engine::SEL_MenuHandler ReviveDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<ReviveDialog>(
      this, selector,
      {{"ReviveDialog::onRestartButtonPressed", &ReviveDialog::onRestartButtonPressed},
       {"ReviveDialog::onMenuButtonPressed", &ReviveDialog::onMenuButtonPressed}});
}
