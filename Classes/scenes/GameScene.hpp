#pragma once

#include <engine/Layer.hpp>

namespace engine {
class Label;
}

// The play screen. So far it holds only what the board relies on: the combo label that the
// board writes, and the step the board calls when its last tile is gone. The screen itself (its
// scene file, head-up display, clock, boosters, dialogs and level ends) is built on top of this.
class GameScene : public engine::Layer {
public:
    static constexpr const char* TAG = "GameScene";

    // The combo label bound from the scene file, written by the board after a quick match; null
    // while no play screen shows one (the board then writes nothing).
    static engine::Label* _lblComboX2;

    static GameScene* create();
    ~GameScene() override;

    // The board is cleared: the level is won.
    virtual void goToNextLevelScene();
};
