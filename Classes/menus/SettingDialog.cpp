/*
 * Runs the settings dialog: music and sound switches, a language switch, the way to the about
 * dialog and a banner placed beside the panel. openNode() reads it from its scene file, which
 * binds nodes and handlers by name, and refreshUI() brings the buttons and the version text in
 * line with the stored settings on entering and after each switch. The about dialog is opened only
 * once this one has hidden, and a new settings dialog follows it.
 */
#include "menus/SettingDialog.hpp"

#include "common/LanguageSwitcher.hpp"
#include "ads/AdsManager.hpp"
#include "managers/GameSettings.hpp"
#include "managers/PlatformAgent.hpp"
#include "menus/AboutDialog.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "menus/MenuServices.hpp"
#include "menus/SoundToggles.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/ui/BackButtonComponent.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Text.hpp>

SettingDialog* SettingDialog::openNode() {
  auto* library = menus::newMenuLoaderLibrary();
  library->registerNodeLoader("SettingDialog", SceneNodeLoader<SettingDialog>::loader());
  menus::addLocalisedLoaders(library);
  return menus::readRoot<SettingDialog>(library, SceneFile);
}

SettingDialog* SettingDialog::create() { return engine::createDefault<SettingDialog>(); }

bool SettingDialog::init() {
  if (!DialogBase::init()) return false;
  // The back key stops here while the dialog runs.
  addComponent(zo::BackButtonComponent::create([] {}));
  // May be null when no ads service is registered; showBanner() tests for it.
  ads_ = zo::core::ServiceLocator::impl_.getService<AdsManager>();
  return true;
}

void SettingDialog::onEnter() {
  DialogBase::onEnter();
  refreshUI();
}

void SettingDialog::onExit() { DialogBase::onExit(); }

void SettingDialog::pause() { DialogBase::pause(); }

void SettingDialog::resume() { DialogBase::resume(); }

bool SettingDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  // The chain stops at the first field whose name matches; fields the file does not name stay
  // null, so their users have to allow for that.
  return SCENE_BIND(name, node, versionName_) || SCENE_BIND(name, node, btnMusicOn_) ||
         SCENE_BIND(name, node, btnMusicOff_) || SCENE_BIND(name, node, btnSoundOff_) ||
         SCENE_BIND(name, node, btnSoundOn_) || SCENE_BIND(name, node, bgNode_) || SCENE_BIND(name, node, rectTop_);
}

engine::SEL_MenuHandler SettingDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<SettingDialog>(
      this, selector,
      {{"SettingDialog::onMusicButtonPressed", &SettingDialog::onMusicButtonPressed},
       {"SettingDialog::onSoundButtonPressed", &SettingDialog::onSoundButtonPressed},
       {"SettingDialog::onAboutButtonPressed", &SettingDialog::onAboutButtonPressed},
       {"SettingDialog::onRateButtonPressed", &SettingDialog::onRateButtonPressed},
       {"SettingDialog::onCloseButtonPressed", &SettingDialog::onCloseButtonPressed}});
}

// Control events are resolved apart from menu items, so the file can reach two close handlers:
// this one's plays the click and hides at once, the menu one hides only an active dialog.
engine::SEL_ControlHandler SettingDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveControl<SettingDialog>(selector,
                                                      {{"onBtnClosePressed", &SettingDialog::onBtnClosePressed}});
}

void SettingDialog::refreshUI() {
  sound_toggles::show(btnMusicOn_, btnMusicOff_, btnSoundOn_, btnSoundOff_);
  if (versionName_) versionName_->setString("Version " + PlatformAgent::getInstance()->getVersionName());
}

void SettingDialog::onMusicButtonPressed() {
  menus::playClick();
  sound_toggles::flipMusic();
  refreshUI();
}

void SettingDialog::onSoundButtonPressed() {
  // The click comes before the setting flips, so it follows the old state: it is heard when sound
  // is being turned off and silent when it is being turned on.
  menus::playClick();
  zo::set<SoundEnabled>(!zo::get<SoundEnabled>());
  refreshUI();
}

// Switches the language: Vietnamese becomes English, and any other language becomes Vietnamese.
// From a third language, repeated presses therefore only move between these two.
void SettingDialog::onRateButtonPressed() {
  menus::playClick();
  auto* languages = LanguageSwitcher::getInstance();
  languages->changeLanguage(languages->getCurrentLanguage() == Language::Vietnamese ? Language::English
                                                                                    : Language::Vietnamese);
}

void SettingDialog::onAboutButtonPressed() {
  // Inactive (still growing, or hiding): nothing at all, so the dialog never stays paused
  // half-shown.
  if (!isActive()) return;
  menus::playClick();
  pause();
  // Registered before hide(), so it is in place when the hiding ends. Neither callback captures
  // anything, so they do not depend on this dialog still existing; the way back reads a fresh
  // settings dialog from the file.
  addDialogDidHideCallback(
      [](zo::ui::Dialog*) {
        auto* about = AboutDialog::openNode();
        if (!about) return;
        about->addDialogDidHideCallback(
            [](zo::ui::Dialog*) {
              if (auto* settings = SettingDialog::openNode()) settings->show(zo::ui::Dialog::TopLevel);
            },
            0);
        about->show(zo::ui::Dialog::TopLevel);
      },
      0);
  hide();
}

void SettingDialog::onCloseButtonPressed() {
  // A press while the dialog is still growing or already hiding is ignored, so hide() is not
  // started twice from here.
  if (isActive()) hide();
}

void SettingDialog::onBtnClosePressed(engine::Ref*, engine::ControlButton::EventType) {
  menus::playClick();
  hide();
}

void SettingDialog::turnOffMusic() { sound_toggles::applyMusic(); }

void SettingDialog::showBanner() {
  if (!ads_ || getChildren().empty()) return;
  // The first child's width stands for the dialog's width, so the panel has to stay first in the
  // scene file.
  const engine::Size dialog = getChildren().at(0)->getContentSize();
  const engine::Size banner = ads_->getBannerAdSize();
  const float width = engine::Director::getInstance()->getWinSize().width;
  // The free width is split evenly left and right of the pair. With a window of 1000, a dialog of
  // 500 and a banner of 300, the margin is 100, the banner's centre is at x = 250 and the dialog
  // moves to x = 650. If both together are wider than the window, the margin turns negative and
  // they overhang it.
  const float margin = (width - dialog.width - banner.width) * 0.5f;
  ads_->showBannerAd();
  // A node that was not bound counts as height 0, so the banner still gets a position.
  const float top = rectTop_ ? rectTop_->getContentSize().height : 0.0f;
  const float background = bgNode_ ? bgNode_->getContentSize().height : 0.0f;
  ads_->setBannerAdPosition(
      engine::Vec2(margin + 0.5f * banner.width, top + banner.height + 0.5f * (background - banner.height)));
  setPositionX(margin + banner.width + 0.5f * dialog.width);
}
