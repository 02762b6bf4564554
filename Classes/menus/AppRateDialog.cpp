/*
 * Runs the rating dialog. A star press is reduced to one flag, five stars or fewer, and the rate
 * button turns that flag into an analytics event and a follow-up dialog that opens once this one
 * has hidden. A second group of handlers, reached through control selectors, records the player's
 * answer in `AppRateManager` and hides the dialog. Entering and leaving dispatch a pair of events,
 * so a listener can tell when the dialog is up.
 */
#include "menus/AppRateDialog.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "config/GameConfig.hpp"
#include "managers/AppRateManager.hpp"
#include "menus/FeedBackDialog.hpp"
#include "common/SceneNodeLoader.hpp"
#include "menus/MenuLoaders.hpp"
#include "menus/MenuServices.hpp"
#include "utils/SceneBinding.hpp"

#include <engine/Clock.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/Scale9Sprite.hpp>

AppRateDialog* AppRateDialog::openNode() {
  auto* library = menus::newMenuLoaderLibrary();
  menus::addLocalisedLoaders(library);
  library->registerNodeLoader("AppRateDialog", SceneNodeLoader<AppRateDialog>::loader());
  return menus::readRoot<AppRateDialog>(library, SceneFile);
}

AppRateDialog* AppRateDialog::create() { return engine::createDefault<AppRateDialog>(); }

bool AppRateDialog::init() {
  DialogBase::init();
  // Rating without touching a star therefore counts as fewer than five and leads to the feedback
  // form.
  fiveStar_ = 0;
  return true;
}

void AppRateDialog::onEnter() {
  DialogBase::onEnter();
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AppRateManager::EventDialogShow);
}

void AppRateDialog::onEnterTransitionDidFinish() {
  DialogBase::onEnterTransitionDidFinish();
  // The screen name and the open event wait for the end of the transition, while the show event
  // went out already in `onEnter`.
  menus::pushScreen(ScreenName);
  AnalyticsUtils::trackEvent(OpenEvent{});
}

void AppRateDialog::onExit() {
  DialogBase::onExit();
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(AppRateManager::EventDialogDismissed);
  menus::popScreen();
}

void AppRateDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // The order matters: `hideStar` works by index, with `star1_` at 0. An unbound star stays in the
  // list as null, so the others keep their index.
  stars_ = {star1_, star2_, star3_, star4_, star5_};
}

bool AppRateDialog::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, star1_) || SCENE_BIND(name, node, star2_) || SCENE_BIND(name, node, star3_) ||
         SCENE_BIND(name, node, star4_) || SCENE_BIND(name, node, star5_);
}

engine::SEL_MenuHandler AppRateDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  return scene_binding::resolveMenu<AppRateDialog>(
      this, selector,
      {{"AppRateDialog::onRating1StarButtonPressed", &AppRateDialog::onRating1StarButtonPressed},
       {"AppRateDialog::onRating2StarButtonPressed", &AppRateDialog::onRating2StarButtonPressed},
       {"AppRateDialog::onRating3StarButtonPressed", &AppRateDialog::onRating3StarButtonPressed},
       {"AppRateDialog::onRating4StarButtonPressed", &AppRateDialog::onRating4StarButtonPressed},
       {"AppRateDialog::onRating5StarButtonPressed", &AppRateDialog::onRating5StarButtonPressed},
       {"AppRateDialog::onRateButtonPressed", &AppRateDialog::onRateButtonPressed},
       {"AppRateDialog::onCloseButtonPressed", &AppRateDialog::onCloseButtonPressed}});
}

engine::SEL_ControlHandler AppRateDialog::onResolveControlSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // These keys are bare method names, unlike the menu keys above, which carry the class name as a
  // prefix.
  return scene_binding::resolveControl<AppRateDialog>(selector, {{"onRateClicked", &AppRateDialog::onRateClicked},
                                                                 {"onRemindClicked", &AppRateDialog::onRemindClicked},
                                                                 {"onNoClicked", &AppRateDialog::onNoClicked}});
}

void AppRateDialog::chooseStars(int stars) {
  fiveStar_ = stars == 5 ? 1 : 0;
  hideStar(stars);
}

// Sets every star again, so a lower choice after a higher one brings stars back. With a count of
// 3, indices 0, 1 and 2 are hidden while 3 and 4 show; with 5 all are hidden.
void AppRateDialog::hideStar(int count) {
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    if (stars_[i]) stars_[i]->setVisible(static_cast<int>(i) >= count);
  }
}

void AppRateDialog::onRateButtonPressed() {
  // A press while the dialog is not active is dropped, so it neither tracks a rating nor queues a
  // follow-up.
  if (!isActive()) return;
  hide();
  // Copied into a local because the callback runs after this dialog has hidden and so needs
  // nothing from its members.
  const bool fiveStars = fiveStar_ == 1;
  AnalyticsUtils::trackEvent(RatingEvent{fiveStars ? "five_star" : "below_five_star"});
  addDialogDidHideCallback(
      [fiveStars](zo::ui::Dialog*) {
        // Mode 1 opens the thank-you view, mode 0 the feedback form.
        auto* feedback = FeedBackDialog::dialog(fiveStars ? 1 : 0);
        if (!feedback) return;
        if (fiveStars) {
          // The store page waits until the thank-you dialog has been shown.
          feedback->addDialogDidShowCallback(
              [](zo::ui::Dialog*) { menus::openUrl(config::GameConfig::storePageUrl()); }, 0);
        }
        feedback->show(zo::ui::Dialog::TopLevel);
      },
      0);
}

void AppRateDialog::onCloseButtonPressed() {
  if (isActive()) hide();
}

void AppRateDialog::onRateClicked(engine::Ref*, engine::ControlButton::EventType) {
  // Recorded before the store page opens, since that can take the player out of the game.
  AppRateManager::getInstance()->setRatedCurrentVersion(true);
  hide();
  menus::openUrl(config::GameConfig::storePageUrl());
}

void AppRateDialog::onRemindClicked(engine::Ref*, engine::ControlButton::EventType) {
  // Stores the moment of the request, not the time a reminder is due.
  AppRateManager::getInstance()->setTimeOfReminderRequest(engine::Clock::now());
  hide();
}

void AppRateDialog::onNoClicked(engine::Ref*, engine::ControlButton::EventType) {
  AppRateManager::getInstance()->setDeclinedToRate(true);
  hide();
}
