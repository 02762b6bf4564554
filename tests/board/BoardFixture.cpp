#include "BoardFixture.hpp"

#include "board/SavedBoard.hpp"
#include "data/GameData.hpp"
#include "managers/GPreferences.hpp"

#include <engine/AudioEngine.hpp>
#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventTouch.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/TextureCache.hpp>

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
    engine::LogCapture::setEcho(false);
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::LogCapture::clear();
    // One folder per process, emptied for each test: the saved game keeps its file's path.
    dir_ = std::filesystem::temp_directory_path() / ("board-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "writable");

    auto* files = engine::FileUtils::getInstance();
    files->purge();
    files->setDefaultResourceRootPath(ZO_RESOURCES_DIR);
    files->setSearchPaths({"sound"});
    files->setWritablePath((dir_ / "writable").string());

    auto* view = engine::GLView::createWithRect("board", engine::Rect(0, 0, 960, 640));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->setContentScaleFactor(2);
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("character.plist");
    engine::AudioEngine::getInstance()->reset();

    auto settings = std::make_shared<Settings>();
    settings->initialize();
    settings_ = settings;

    GameData* data = GameData::getInstance();
    data->resetGameData();
    data->setHighScore(0);
    data->setTimeCombo(0);
    data->setIsCheckCombo(false);
    data->setComboCount(0);
    data->setBoard({});

    auto* scene = engine::Scene::create();
    screen_ = RecordingGameScene::create();
    scene->addChild(screen_);
    director->runWithScene(scene);
    stepFrames(1);

    touch_ = new engine::Touch();
}

void BoardFixture::TearDown() {
    touch_->release();
    GameScene::_lblComboX2 = nullptr;
    engine::Director::getInstance()->reset();
    settings_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

Board* BoardFixture::boardFrom(const std::vector<std::string>& lines, int mode) {
    // Emptied squares keep a picture that has a frame.
    TileGrid grid = drawGrid(lines);
    for (int i = 0; i < TileGrid::InnerSquares; ++i) {
        const int at = TileGrid::index(TileGrid::innerSquare(i));
        if (grid.states[at] == CellState::Empty) grid.ids[at] = 1;
    }
    GameData* data = GameData::getInstance();
    data->setStr_board(SavedBoard::encode(grid));
    data->setRearrangeType(mode);
    data->save(GameData::FileName);
    return createBoard();
}

Board* BoardFixture::createBoard() {
    board_ = Board::create();
    board_->setAnchorPoint({0.5f, 0.0f});
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    board_->setPosition(win.width / 2, (win.height - 40 - Board::Height) / 2);
    screen_->addChild(board_, 10);
    board_->setListenerType(Board::ListenerCreated);
    board_->setFindingType(Board::FindingNone);
    engine::AudioEngine::getInstance()->reset();
    stepFrames(1);
    return board_;
}

void BoardFixture::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(dt);
}

void BoardFixture::stepSeconds(float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) engine::Director::getInstance()->step(dt);
}

engine::Vec2 BoardFixture::worldCentre(const Cell* cell) const {
    return cell->getParent()->convertToWorldSpace(cell->getPosition());
}

void BoardFixture::touchBegan(engine::Vec2 at) {
    touch_->start(0, at);
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::EventTouch::EventCode::BEGAN, touch_);
}

void BoardFixture::touchEnded(engine::Vec2 at) {
    touch_->setTouchInfo(0, at);
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::EventTouch::EventCode::ENDED, touch_);
}

void BoardFixture::tapAt(engine::Vec2 at) {
    touchBegan(at);
    touchEnded(at);
}

void BoardFixture::tap(Square square) { tapAt(worldCentre(cell(square))); }

std::vector<std::string> BoardFixture::effects() const {
    std::vector<std::string> played;
    for (const auto& call : engine::AudioEngine::getInstance()->getCalls())
        if (call.name == "playEffect") played.push_back(call.file);
    return played;
}

std::string BoardFixture::savedFile() const {
    std::ifstream in(dir_ / "writable" / GameData::FileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string BoardFixture::savedBoard() const {
    const auto json = nlohmann::json::parse(savedFile(), nullptr, false);
    return json.is_object() && json.contains("str_board") ? json["str_board"].get<std::string>() : std::string();
}

std::vector<std::string> BoardFixture::shownRows(int rows) const {
    TileGrid shown;
    for (int r = 1; r <= TileGrid::LastRow; ++r)
        for (int c = 1; c <= TileGrid::LastColumn; ++c) {
            const Cell* square = cell({r, c});
            shown.ids[TileGrid::index({r, c})] = square->getId();
            shown.states[TileGrid::index({r, c})] = square->getState();
        }
    return drawnRows(shown, rows);
}

}  // namespace board_test
