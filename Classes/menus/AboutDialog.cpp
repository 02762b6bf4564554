/*
 * Builds the about dialog from its scene file and answers its buttons. `openNode` registers the
 * loaders and reads the file; during loading the dialog binds its version label and resolves
 * selectors to handlers, and `onNodeLoaded` fills the label in. Each button handler plays the
 * click and then opens a page, sends a mail or hides the dialog.
 */
#include "menus/AboutDialog.hpp"

#include "config/GameConfig.hpp"
#include "managers/PlatformAgent.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "menus/MenuServices.hpp"
#include "utils/SceneBinding.hpp"

#include <engine/Create.hpp>
#include <engine/Text.hpp>

AboutDialog* AboutDialog::openNode() {
  auto* library = menus::newMenuLoaderLibrary();
  library->registerNodeLoader("AboutDialog", SceneNodeLoader<AboutDialog>::loader());
  menus::addLocalisedLoaders(library);
  return menus::readRoot<AboutDialog>(library, SceneFile);
}

AboutDialog* AboutDialog::create() { return engine::createDefault<AboutDialog>(); }

bool AboutDialog::init() {
  DialogBase::init();
  return true;
}

void AboutDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // The label shows the version name, not the version code its own name suggests. It stays null
  // when nothing was bound to it, and the text is then skipped.
  if (versionCode_) versionCode_->setString("Version " + PlatformAgent::getInstance()->getVersionName());
}

bool AboutDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, versionCode_);
}

engine::SEL_MenuHandler AboutDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // The strings are lookup keys for the selector text handed in, so renaming a handler must not
  // change its string unless the scene file changes too.
  return scene_binding::resolveMenu<AboutDialog>(
      this, selector,
      {{"AboutDialog::onFacebookButtonPressed", &AboutDialog::onFacebookButtonPressed},
       {"AboutDialog::onGoogleButtonPressed", &AboutDialog::onGoogleButtonPressed},
       {"AboutDialog::onRavelightButtonPressed", &AboutDialog::onRavelightButtonPressed},
       {"AboutDialog::onFeedBackButtonPressed", &AboutDialog::onFeedBackButtonPressed},
       {"AboutDialog::onBtnClosePress", &AboutDialog::onBtnClosePress},
       {"AboutDialog::onCloseButtonPressed", &AboutDialog::onCloseButtonPressed}});
}

void AboutDialog::onFacebookButtonPressed() {
  menus::playClick();
  menus::openUrl(config::GameConfig::makerSocialPageUrl());
}

void AboutDialog::onGoogleButtonPressed() {
  menus::playClick();
  menus::openUrl(config::GameConfig::makerStoreListingUrl());
}

void AboutDialog::onRavelightButtonPressed() {
  menus::playClick();
  menus::openUrl(config::GameConfig::makerAboutPageUrl());
}

void AboutDialog::onFeedBackButtonPressed() {
  menus::playClick();
  // With an empty text the mail holds just the greeting.
  PlatformAgent::getInstance()->sendFeedback(FeedbackSubject, "");
}

void AboutDialog::onBtnClosePress() {
  menus::playClick();
  hide();
}

void AboutDialog::onCloseButtonPressed() {
  menus::playClick();
  hide();
}
