#include "scenes/GameScene.hpp"

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>

engine::Label* GameScene::_lblComboX2 = nullptr;

GameScene* GameScene::create() { return engine::createDefault<GameScene>(); }

namespace {

// Whether `node` lies in the subtree under `root`. Only pointers are compared: `node` may be a
// label of another screen that no longer exists.
bool holds(const engine::Node* root, const engine::Node* node) {
    for (const engine::Node* child : root->getChildren())
        if (child == node || holds(child, node)) return true;
    return false;
}

}  // namespace

GameScene::~GameScene() {
    // The label belongs to this screen's scene graph; it must not outlive it through the static.
    // A play screen that replaces this one has bound its own label already and keeps it.
    if (_lblComboX2 && holds(this, _lblComboX2)) _lblComboX2 = nullptr;
}

void GameScene::goToNextLevelScene() { engine::log("%s: goToNextLevelScene", TAG); }
