#pragma once

// A play screen stand-in holding a real Board over the headless engine, driven by the engine's test
// driver: window 480 x 320 design points (at twice the pixels), the placeholder tile sheet, the
// game's settings and a writable folder of its own. A board is set up from a drawn grid (written as
// the saved game) or dealt.

#include "GridPicture.hpp"

#include "board/Board.hpp"
#include "board/Cell.hpp"
#include "scenes/GameScene.hpp"

#include <engine/Vec2.hpp>
#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace board_test {

// Counts the level ends the board asks for.
class RecordingGameScene : public GameScene {
 public:
  static RecordingGameScene* create();
  // Only the layer: the fixture puts its own board on the screen and runs no play screen.
  bool init() override { return engine::Layer::init(); }
  void onEnterTransitionDidFinish() override { engine::Layer::onEnterTransitionDidFinish(); }
  void onExit() override { engine::Layer::onExit(); }
  void pause() override { engine::Layer::pause(); }
  void resume() override { engine::Layer::resume(); }
  void goToNextLevelScene() override { ++levelEnds; }
  int levelEnds = 0;
};

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `lines` as the saved board (mode `mode`) and creates the board on the screen.
  Board* boardFrom(const std::vector<std::string>& lines, int mode = 0);
  // Creates the board from whatever "gamedata.json" holds (or nothing).
  Board* createBoard();

  void stepFrames(int frames) { driver_->step(frames); }
  void stepSeconds(float seconds) { driver_->stepFor(seconds); }

  engine::Vec2 worldCentre(const Cell* cell) const { return engine::testing::Driver::worldCenter(cell); }
  void tap(Square square) { driver_->tap(worldCentre(cell(square))); }
  void tapAt(engine::Vec2 at) { driver_->tap(at); }

  Cell* cell(Square square) const { return board_->getCell(square); }
  std::vector<std::string> effects() const;            // every effect played, in order
  std::string savedFile() const;                       // "gamedata.json" as written
  std::string savedBoard() const;                      // its "str_board"
  std::vector<std::string> shownRows(int rows) const;  // the squares as drawn, from the cells

  std::unique_ptr<engine::testing::Driver> driver_;
  std::filesystem::path dir_;
  std::shared_ptr<void> settings_;  // the game's settings store of this test
  RecordingGameScene* screen_ = nullptr;
  Board* board_ = nullptr;
};

}  // namespace board_test
