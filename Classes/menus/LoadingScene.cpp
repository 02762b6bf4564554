/*
 * Shows the start screen and hands over to the play or the main screen once `Wait` has passed.
 * openScene() reads the screen through scene() and gives it to the director. Entering it then
 * announces the app start, fits the picture to the window and arms the one-shot timer that ends in
 * goToGameScene().
 */
#include "menus/LoadingScene.hpp"

#include "managers/GameSettings.hpp"
#include "menus/MainScene.hpp"
#include "menus/MenuLoaders.hpp"
#include "scenes/GameScene.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/ui/UiTextLoader.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/Log.hpp>
#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Scene.hpp>

#include <algorithm>

LoadingScene* LoadingScene::create() { return engine::createDefault<LoadingScene>(); }

bool LoadingScene::init() {
  if (!Layer::init()) return false;
  engine::log("LoadingScene : init");
  return true;
}

engine::Scene* LoadingScene::scene() {
  auto* library = engine::NodeLoaderLibrary::getInstance();
  library->registerNodeLoader(menus::TextClass, zo::UiTextLoader::loader());
  auto* reader = new engine::Reader(library);
  engine::Scene* scene = reader->createSceneWithNodeGraphFromFile(SceneFile);
  reader->release();
  return scene;
}

void LoadingScene::openScene() {
  engine::Scene* first = scene();
  if (!first) {
    ENGINE_ASSERT(false, "the loading screen read from its scene file");
    return;
  }
  engine::Director::getInstance()->runWithScene(first);
}

void LoadingScene::onEnter() {
  engine::log("LoadingScene : onEnter");
  Layer::onEnter();
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EventAppStarted);
  window_ = engine::Director::getInstance()->getWinSize();
  if (engine::Node* picture = getChildByTag(PictureTag)) {
    const engine::Size size = picture->getContentSize();
    picture->setPosition(engine::Vec2(window_.width / 2, window_.height / 2));
    if (size.width > 0 && size.height > 0) {
      // The larger ratio leaves no bare edge: a 480x400 picture in a 960x640 window has ratios 2
      // and 1.6, so it is scaled by 2 to 960x800 and 160 of its height falls outside.
      picture->setScale(std::max(window_.width / size.width, window_.height / size.height));
    } else {
      ENGINE_ASSERT(false, "a loading picture with a size");
    }
  } else {
    ENGINE_ASSERT(false, "the loading picture (tag 1)");
  }
  scheduleOnce([this](float elapsed) { goToGameScene(elapsed); }, Wait, "goToGameScene");
}

void LoadingScene::goToGameScene(float) {
  engine::log("LoadingScene : goToGameScene");
  // Only a count of exactly 1 is the first launch; 0 also leads to the main screen, so the count
  // must be raised before this runs.
  if (zo::get<LaunchCount>() == 1) {
    GameScene::openScene();
  } else {
    MainScene::openScene();
  }
}
