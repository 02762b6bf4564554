/*
 * Gives each board test a running game scene over an emptied folder, and takes it down afterwards.
 * A test draws a board as text lines for boardFrom, which stores it in the game data before
 * createBoard makes the Board and puts it on the screen. The other methods read back what
 * happened: the sounds played, the save on disk and the cells as they stand.
 */
#include "BoardFixture.hpp"

#include "board/SavedBoard.hpp"
#include "data/GameData.hpp"
#include "managers/GPreferences.hpp"

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrameCache.hpp>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace board_test {

namespace {

// A store of the game's settings per test (the game's own instance lives for the process).
struct Settings final : GPreferences {};

}  // namespace

RecordingGameScene* RecordingGameScene::create() { return engine::createDefault<RecordingGameScene>(); }

void BoardFixture::SetUp() {
  driver_ = std::make_unique<engine::testing::Driver>();
  // One folder per process, emptied for each test.
  dir_ = std::filesystem::temp_directory_path() / ("board-test-" + std::to_string(::getpid()));
  // Clears what an earlier test of this process, or an earlier process with the same id, left
  // behind.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_ / "writable");
  driver_->setResourceRoot(ZO_RESOURCES_DIR);
  driver_->setWritablePath((dir_ / "writable").string());
  driver_->setContentScale(2);
  // A fixed instant: the deals and reshuffles, seeded from the engine clock, repeat.
  driver_->setClock(1700000000.123456);
  engine::FileUtils::getInstance()->setSearchPaths({"sound"});
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("character.plist");

  // Opened only once the writable path is set, as the store's file lies there; settings_ keeps the
  // store alive until TearDown.
  auto settings = std::make_shared<Settings>();
  settings->initialize();
  settings_ = settings;

  GameData::getInstance()->resetForTesting();

  auto* scene = engine::Scene::create();
  screen_ = RecordingGameScene::create();
  scene->addChild(screen_);
  engine::Director::getInstance()->runWithScene(scene);
  stepFrames(1);
}

void BoardFixture::TearDown() {
  // This pointer is static and outlives the scene, so it is cleared before the next test could
  // meet a label of this one.
  GameScene::_lblComboX2 = nullptr;
  driver_.reset();
  settings_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

Board* BoardFixture::boardFrom(const std::vector<std::string>& lines, int mode) {
  // Emptied squares keep a picture that has a frame.
  TileGrid grid = drawGrid(lines);
  for (int i = 0; i < TileGrid::InnerSquares; ++i) {
    // Goes from the counter to a square and from there to its offset in the flat arrays; only
    // inner squares are touched.
    const int at = TileGrid::index(TileGrid::innerSquare(i));
    if (grid.states[at] == CellState::Empty) grid.ids[at] = 1;
  }
  GameData* data = GameData::getInstance();
  // The board string and the mode must be in place before createBoard, which takes no arguments.
  data->setStr_board(SavedBoard::encode(grid));
  data->setRearrangeType(mode);
  data->save(GameData::FileName);
  return createBoard();
}

Board* BoardFixture::createBoard() {
  board_ = Board::create();
  board_->setAnchorPoint({0.5f, 0.0f});
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  // The anchor is the middle of the bottom edge, so y is where the board's bottom lies. With a
  // window 320 high and a board of 240, y is (320 - 40 - 240) / 2 = 20, leaving 60 above.
  board_->setPosition(win.width / 2, (win.height - 40 - Board::Height) / 2);
  screen_->addChild(board_, 10);
  board_->setListenerType(Board::ListenerCreated);
  board_->setFindingType(Board::FindingNone);
  // Drops the sounds of the set-up before the frame is stepped, so effects() begins with what that
  // frame plays.
  driver_->clearAudioCalls();
  stepFrames(1);
  return board_;
}

// Effect files in the order played, repeats included, since the audio calls were last cleared.
std::vector<std::string> BoardFixture::effects() const {
  std::vector<std::string> played;
  for (const auto& call : driver_->audioCalls())
    if (call.name == "playEffect") played.push_back(call.file);
  return played;
}

std::string BoardFixture::savedFile() const {
  engine::DurableFile::waitForWriter();  // saves are written on the engine's writer thread
  // A file that is not there gives an empty string.
  std::ifstream in(dir_ / "writable" / GameData::FileName);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BoardFixture::savedBoard() const {
  // Parsing without exceptions turns bad text into a discarded value, which is no object; a
  // missing save, a broken one and one without "str_board" thus all answer "".
  const auto json = nlohmann::json::parse(savedFile(), nullptr, false);
  return json.is_object() && json.contains("str_board") ? json["str_board"].get<std::string>() : std::string();
}

std::vector<std::string> BoardFixture::shownRows(int rows) const {
  TileGrid shown;
  for (int r = 1; r <= TileGrid::LastRow; ++r)
    for (int c = 1; c <= TileGrid::LastColumn; ++c) {
      // Read from the live cells and not from the save, so a test can compare the two.
      const Cell* square = cell({r, c});
      shown.ids[TileGrid::index({r, c})] = square->getId();
      shown.states[TileGrid::index({r, c})] = square->getState();
    }
  return drawnRows(shown, rows);
}

}  // namespace board_test
