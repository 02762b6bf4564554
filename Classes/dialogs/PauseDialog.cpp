/*
 * Runs the pause menu: each button plays the click and then acts on the sound settings, the saved
 * game or another dialog. Resume and home hide the dialog and bring in an interstitial, while new
 * game and quit write GameData straight away. The resume callback, set by the opener, is how the
 * game underneath learns that the pause is over. The menu items and the scene's control buttons
 * reach their handlers through two separate tables at the end.
 */
#include "dialogs/PauseDialog.hpp"

#include "data/GameData.hpp"
#include "dialogs/AdFlows.hpp"
#include "dialogs/MenuCalls.hpp"
#include "dialogs/PlayDialogs.hpp"
#include "managers/GameSettings.hpp"
#include "menus/SoundToggles.hpp"
#include "scenes/BoosterScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/ui/BackButtonComponent.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>

#include <algorithm>

PauseDialog* PauseDialog::openNode() {
  engine::NodeLoaderLibrary* library = play_dialogs::newLibrary(false);
  library->registerNodeLoader("PauseDialog", zo::GenericLoader<PauseDialog, zo::UiWidgetLoader>::loader());
  return play_dialogs::read<PauseDialog>(library, SceneFile);
}

PauseDialog* PauseDialog::create() { return engine::createDefault<PauseDialog>(); }

bool PauseDialog::init() {
  DialogBase::init();
  adsManager_ = ad_flow::service();
  // The back key does nothing while the pause dialog shows (the play screen's own is covered).
  addComponent(zo::BackButtonComponent::create([] {}));
  aliveToken_ = std::make_shared<bool>(true);
  return true;
}

// Scales the first child to cover the whole window, so the scene must keep its background first
// among the children.
void PauseDialog::onEnter() {
  DialogBase::onEnter();
  if (getChildren().empty()) return;
  engine::Node* background = getChildren().front();
  const engine::Size size = background->getContentSize();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // The larger ratio wins, so no edge stays bare. A 640 x 960 background in a 720 x 1280 window
  // has ratios 1.125 and 1.333; at 1.333 it becomes about 853 x 1280 and overlaps the sides. An
  // empty size is skipped, as it would divide by zero.
  if (size.width > 0 && size.height > 0)
    background->setScale(std::max(window.width / size.width, window.height / size.height));
}

void PauseDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  play_dialogs::trackScreen(ScreenName);
}

void PauseDialog::onExit() {
  DialogBase::onExit();
  play_dialogs::untrackScreen();
}

// The callback may stay unset; resume and new game check it before calling. Returning the dialog
// lets the caller chain the call.
PauseDialog* PauseDialog::setResumeCallback(const std::function<void()>& callback) {
  resumeCallback_ = callback;
  return this;
}

void PauseDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) { showSettings(); }

// Called once at load and again after every flip, so the on and off buttons keep matching the
// settings.
void PauseDialog::showSettings() { sound_toggles::show(btnMusicOn_, btnMusicOff_, btnSoundOn_, btnSoundOff_); }

void PauseDialog::onResumeButtonPressed() {
  play_dialogs::playClick();
  if (!isActive()) return;
  // The callback holds its own share of the ads manager and nothing of the dialog, which may be
  // gone when the interstitial answers.
  std::shared_ptr<AdsManager> ads = adsManager_;
  addDialogDidHideCallback([ads](zo::ui::Dialog*) { ad_flow::interstitial(ads, std::nullopt, nullptr); }, 0);
  hide();
  // Runs right after hide() is called and does not wait for the interstitial, which is started
  // from the did-hide callback.
  if (resumeCallback_) resumeCallback_();
}

void PauseDialog::onHomeButtonPressed() {
  play_dialogs::playClick();
  if (!isActive()) return;
  hide();
  // Saving and the change to the main menu wait for the interstitial's answer, whatever its
  // result. The callback captures nothing, so it does not depend on the dialog that was just
  // hidden.
  ad_flow::interstitial(adsManager_, std::nullopt, [](AdsShowResult) {
    GameData::getInstance()->save(GameData::FileName);
    menu_calls::openMainMenu();
  });
}

void PauseDialog::onMusicButtonPressed() {
  play_dialogs::playClick();
  sound_toggles::flipMusic();
  showSettings();
}

void PauseDialog::onSoundButtonPressed() {
  play_dialogs::playClick();
  // Writes the opposite of the stored setting; showSettings then brings the buttons into line.
  zo::set<SoundEnabled>(!zo::get<SoundEnabled>());
  showSettings();
}

void PauseDialog::onRateButtonPressed() {
  play_dialogs::playClick();
  // The rate dialog opens over the pause dialog, which stays as it is. When none can be made, the
  // press only clicks.
  if (zo::ui::Dialog* rate = menu_calls::rateDialog()) rate->show(zo::ui::Dialog::TopLevel);
}

void PauseDialog::onSettingButtonPressed() {
  play_dialogs::playClick();
  if (zo::ui::Dialog* settings = menu_calls::settingDialog()) settings->show(zo::ui::Dialog::TopLevel);
}

void PauseDialog::startNewGame() {
  GameData* data = GameData::getInstance();
  // What the level scored still counts as a record.
  data->saveHighScore();
  // The reset must follow saveHighScore, which needs the old score, and come before the save, so
  // that the file holds the fresh game when the booster screen opens.
  data->resetGameData();
  data->save(GameData::FileName);
  BoosterScene::openScene();
}

void PauseDialog::onNewGameButtonPressed() {
  play_dialogs::playClick();
  // The active check covers only the hiding; the new game starts either way. The resume callback
  // runs before the reset, so it still finds the old game's data.
  if (isActive()) hide();
  if (resumeCallback_) resumeCallback_();
  startNewGame();
}

// Stores the record and the game as it stands, with no reset, so the level is still in the file at
// the next start. Both writes come before the director is told to end.
void PauseDialog::onBtnQuitGamePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  GameData* data = GameData::getInstance();
  data->saveHighScore();
  data->save(GameData::FileName);
  engine::Director::getInstance()->end();
}

// The control-button form of new game: it neither hides the dialog nor runs the resume callback,
// and leaves by the scene change alone.
void PauseDialog::onBtnNewGamePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  startNewGame();
}

void PauseDialog::onBtnLoadGamePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  // False asks for the load slots; the save button below passes true to the same function.
  if (zo::ui::Dialog* slots = menu_calls::saveLoadDialog(false)) slots->show(zo::ui::Dialog::TopLevel);
}

void PauseDialog::onBtnSaveGamePress(engine::Ref*, engine::ControlButton::EventType) {
  play_dialogs::playClick();
  if (zo::ui::Dialog* slots = menu_calls::saveLoadDialog(true)) slots->show(zo::ui::Dialog::TopLevel);
}

bool PauseDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, btnMusicOn_) || SCENE_BIND(name, node, btnMusicOff_) ||
         SCENE_BIND(name, node, btnSoundOn_) || SCENE_BIND(name, node, btnSoundOff_) ||
         SCENE_BIND(name, node, baseNode_);
}

engine::SEL_MenuHandler PauseDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // A new menu button needs an entry here, with the class name in front as the scene writes it.
  // Selectors for other targets get null.
  return scene_binding::resolveMenu<PauseDialog>(
      this, selector,
      {{"PauseDialog::onResumeButtonPressed", &PauseDialog::onResumeButtonPressed},
       {"PauseDialog::onHomeButtonPressed", &PauseDialog::onHomeButtonPressed},
       {"PauseDialog::onMusicButtonPressed", &PauseDialog::onMusicButtonPressed},
       {"PauseDialog::onSoundButtonPressed", &PauseDialog::onSoundButtonPressed},
       {"PauseDialog::onRateButtonPressed", &PauseDialog::onRateButtonPressed},
       {"PauseDialog::onNewGameButtonPressed", &PauseDialog::onNewGameButtonPressed},
       {"PauseDialog::onSettingButtonPressed", &PauseDialog::onSettingButtonPressed}});
}

engine::SEL_ControlHandler PauseDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // Control buttons are listed by bare name, and their handlers take the sender and event type,
  // which these four ignore.
  return scene_binding::resolveControl<PauseDialog>(selector,
                                                    {{"onBtnQuitGamePress", &PauseDialog::onBtnQuitGamePress},
                                                     {"onBtnNewGamePress", &PauseDialog::onBtnNewGamePress},
                                                     {"onBtnLoadGamePress", &PauseDialog::onBtnLoadGamePress},
                                                     {"onBtnSaveGamePress", &PauseDialog::onBtnSaveGamePress}});
}
