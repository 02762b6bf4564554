#include "scenes/GameScene.hpp"

#include <engine/Create.hpp>
#include <engine/Log.hpp>

engine::Label* GameScene::_lblComboX2 = nullptr;

GameScene* GameScene::create() { return engine::createDefault<GameScene>(); }

GameScene::~GameScene() {
    // The label belongs to this screen's scene graph; it must not outlive it through the static.
    _lblComboX2 = nullptr;
}

void GameScene::goToNextLevelScene() { engine::log("%s: goToNextLevelScene", TAG); }
