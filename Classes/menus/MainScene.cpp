/*
 * Runs the main menu, from reading its scene file to opening the play, shop, settings and
 * leaderboard screens. While the file is read, the label and the button handlers are bound by
 * name; entering then fits the background and writes the best score. When the transition has
 * ended, the screen is put on the screen stack and the rate dialog may be offered. A flag shared
 * by the whole file limits that offer to one per run, even if the screen is created again.
 */
#include "menus/MainScene.hpp"

#include "analytics/AnalyticsUtils.hpp"
#include "data/GameData.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/GameSettings.hpp"
#include "menus/AppRateDialog.hpp"
#include "menus/MenuLoaders.hpp"
#include "menus/MenuServices.hpp"
#include "menus/SettingDialog.hpp"
#include "menus/ShopDialog.hpp"
#include "scenes/BoosterScene.hpp"
#include "utils/SceneBinding.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/core/ToString.hpp>
#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/CallFunc.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Log.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>
#include <engine/TransitionCrossFade.hpp>

#include <algorithm>

namespace {

// Set once the rate dialog has been offered from this screen in this run.
bool offeredThisRun = false;

}  // namespace

MainScene* MainScene::create() { return engine::createDefault<MainScene>(); }

engine::Scene* MainScene::scene() {
  // This is the shared library, not a fresh one as the dialogs use, so the loaders registered here
  // stay in it after the read. They must be in place before the reader meets their class names.
  auto* library = engine::NodeLoaderLibrary::getInstance();
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader<>());
  library->registerNodeLoader(menus::ButtonClass, zo::UiButtonLoader::loader());
  library->registerNodeLoader(menus::TextClass, zo::UiTextLoader::loader());
  menus::addLocalisedLoaders(library);
  library->registerNodeLoader(menus::ClippingClass, zo::ClippingRectangleNodeLoader::loader());
  auto* reader = new engine::Reader(library);
  engine::Scene* scene = reader->createSceneWithNodeGraphFromFile(SceneFile);
  reader->release();
  return scene;
}

void MainScene::openScene() {
  engine::Scene* next = scene();
  // When the read fails, the running scene simply stays.
  if (!next) {
    ENGINE_ASSERT(false, "the main screen read from its scene file");
    return;
  }
  engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(TransitionDuration, next));
}

void MainScene::onEnter() {
  Layer::onEnter();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  if (getChildrenCount() > 0) {
    // The background is found by position, not by tag or name: it has to stay the first child, or
    // another node gets centred and stretched.
    engine::Node* background = getChildren().at(0);
    const engine::Size size = background->getContentSize();
    background->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    if (size.width > 0 && size.height > 0) {
      background->setScale(std::max(window.width / size.width, window.height / size.height));
    } else {
      ENGINE_ASSERT(false, "a main-screen background with a size");
    }
  } else {
    ENGINE_ASSERT(false, "the main screen's background");
  }
  // Read again on each enter, so a new best score shows when the player comes back.
  if (lblScore_) lblScore_->setString(zo::toString(GameData::getInstance()->getHighScore()));
}

// Changes nothing, so it may be asked at will; the counters move only when the offer is made. On
// launch 3 with 2 earlier offers the answer is true, with 3 earlier offers it is false, and on
// launch 5 it is false whatever the other values are.
bool MainScene::shouldOfferRating() {
  if (zo::get<RatePromptDisabled>()) return false;
  const int launches = zo::get<LaunchCount>();
  if (launches < 2 || launches > 4) return false;
  if (zo::get<RatePromptCount>() > 2) return false;
  return !offeredThisRun;
}

void MainScene::resetOfferedForTesting() { offeredThisRun = false; }

void MainScene::onEnterTransitionDidFinish() {
  menus::pushScreen(ScreenName);
  AnalyticsUtils::trackEvent(OpenEvent{});
  Layer::onEnterTransitionDidFinish();
  if (!shouldOfferRating()) return;
  // On the next frame, never inside the transition's end.
  runAction(engine::CallFunc::create([] {
    // Count and flag are written before the dialog is read, so the offer is used up even if
    // openNode() answers null.
    zo::set<RatePromptCount>(zo::get<RatePromptCount>() + 1);
    offeredThisRun = true;
    if (auto* rate = AppRateDialog::openNode()) rate->show(zo::ui::Dialog::TopLevel);
  }));
}

void MainScene::onExit() {
  // The name pushed in onEnterTransitionDidFinish() is taken off again here.
  Layer::onExit();
  menus::popScreen();
}

// Names meant for another target are refused, so only this screen's own label is bound. lblScore_
// stays null if the file has no such name, which is why onEnter() tests it.
bool MainScene::onAssignMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
  if (target != this) return false;
  return SCENE_BIND(name, node, lblScore_);
}

engine::SEL_MenuHandler MainScene::onResolveMenuItemSelector(engine::Ref* target, const char* selector) {
  if (target != this) return nullptr;
  // The strings are the keys the scene file is matched by; renaming a method here without the file
  // leaves its button without a handler.
  return scene_binding::resolveMenu<MainScene>(
      this, selector,
      {{"MainScene::onPlayButtonPressed", &MainScene::onPlayButtonPressed},
       {"MainScene::onShopButtonPressed", &MainScene::onShopButtonPressed},
       {"MainScene::onSettingButtonPressed", &MainScene::onSettingButtonPressed},
       {"MainScene::onRankingButtonPressed", &MainScene::onRankingButtonPressed}});
}

void MainScene::onPlayButtonPressed() { BoosterScene::openScene(); }

void MainScene::onShopButtonPressed() {
  if (auto* shop = ShopDialog::openNode(Shop{Shop::Gems})) shop->show(zo::ui::Dialog::TopLevel);
}

void MainScene::onSettingButtonPressed() {
  if (auto* settings = SettingDialog::openNode()) settings->show(zo::ui::Dialog::TopLevel);
  AnalyticsUtils::trackEvent(ClickEvent{"setting_button"});
}

void MainScene::onRankingButtonPressed() { GameServiceController::getInstance()->showLeaderboard(); }
