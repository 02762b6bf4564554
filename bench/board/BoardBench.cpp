// The board's rules against the literal transcription of the path search: one search for a
// joinable pair, the pair count on a full board and over a whole game, one ensure round and a
// whole match cycle (apply, rearrange, ensure, saved-board string; no file write). And the count
// as the game calls it after every match: `Board::count` on the board node, with its log lines.

#include "board/ReferencePathSearch.hpp"

#include "board/Board.hpp"
#include "board/BoardRules.hpp"
#include "board/SavedBoard.hpp"
#include "data/GameData.hpp"
#include "managers/GPreferences.hpp"

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>
#include <engine/Scene.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/testing/Driver.hpp>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

TileGrid fullBoard() {
  BoardRules rules;
  BoardRules::Generator generator(20240617);
  rules.deal({}, generator);
  rules.ensure(generator);
  return rules.grid();
}

// One game played by always matching the hint's pair: the board before each match and the pair.
struct Step {
  TileGrid before;
  BoardRules::Pair pair;
};

std::vector<Step> wholeGame(int mode) {
  BoardRules rules;
  BoardRules::Generator generator(4242);
  rules.deal({}, generator);
  rules.ensure(generator);
  std::vector<Step> steps;
  while (rules.remaining() > 0) {
    const auto pair = rules.hint();
    steps.push_back({rules.grid(), *pair});
    rules.applyMatch(pair->first, pair->second);
    if (rules.remaining() == 0) break;
    rules.rearrange(mode);
    rules.ensure(generator);
  }
  return steps;
}

void BM_Find(benchmark::State& state) {
  BoardRules rules(fullBoard());
  const auto pair = *rules.hint();
  for (auto _ : state) {
    rules.restore(rules.grid());  // the occupancy summaries are rebuilt on every search
    benchmark::DoNotOptimize(rules.find(pair.first, pair.second));
  }
}
BENCHMARK(BM_Find);

void BM_ReferenceFind(benchmark::State& state) {
  const TileGrid grid = fullBoard();
  const auto pair = *BoardRules(grid).hint();
  const reference::ReferencePathSearch literal(grid);
  for (auto _ : state) benchmark::DoNotOptimize(literal.find(pair.first, pair.second));
}
BENCHMARK(BM_ReferenceFind);

void BM_CountFullBoard(benchmark::State& state) {
  const TileGrid grid = fullBoard();
  BoardRules rules;
  for (auto _ : state) {
    rules.restore(grid);
    benchmark::DoNotOptimize(rules.count());
  }
}
BENCHMARK(BM_CountFullBoard);

void BM_ReferenceCountFullBoard(benchmark::State& state) {
  const TileGrid grid = fullBoard();
  const reference::ReferencePathSearch literal(grid);
  for (auto _ : state) benchmark::DoNotOptimize(literal.count());
}
BENCHMARK(BM_ReferenceCountFullBoard);

// The board node over the headless engine, as the play screen holds it, restored from the full
// board above through the saved game.
class BoardNode {
 public:
  BoardNode() {
    dir_ = std::filesystem::temp_directory_path() / ("board-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    driver_.setResourceRoot(ZO_RESOURCES_DIR);
    driver_.setWritablePath(dir_.string());
    driver_.setContentScale(2);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("character.plist");
    settings_.initialize();
    GameData* data = GameData::getInstance();
    data->resetGameData();
    data->setStr_board(SavedBoard::encode(fullBoard()));
    data->save(GameData::FileName);
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    driver_.step(1);
    board_ = Board::create();
    scene->addChild(board_);
    driver_.step(1);
  }
  ~BoardNode() {
    engine::setLogPriority(engine::LogPriority::Unknown);
    std::filesystem::remove_all(dir_);
  }
  Board* board() const { return board_; }

 private:
  struct Settings final : GPreferences {};
  engine::testing::Driver driver_;
  std::filesystem::path dir_;
  Settings settings_;
  Board* board_ = nullptr;
};

// Argument 1: the debug lines are written (to the log capture, as in every desktop run and test);
// 0: the log lets only lines of priority Info and above through.
void BM_BoardCountFullBoard(benchmark::State& state) {
  BoardNode node;
  if (state.range(0) == 0) engine::setLogPriority(engine::LogPriority::Info);
  for (auto _ : state) benchmark::DoNotOptimize(node.board()->count());
}
BENCHMARK(BM_BoardCountFullBoard)->ArgName("debugLines")->Arg(1)->Arg(0);

// Averaged over every board of a game (mode 1), one count per board.
void BM_CountOverGame(benchmark::State& state) {
  const std::vector<Step> steps = wholeGame(1);
  BoardRules rules;
  std::size_t i = 0;
  for (auto _ : state) {
    rules.restore(steps[i].before);
    benchmark::DoNotOptimize(rules.count());
    i = (i + 1) % steps.size();
  }
}
BENCHMARK(BM_CountOverGame);

void BM_ReferenceCountOverGame(benchmark::State& state) {
  const std::vector<Step> steps = wholeGame(1);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reference::ReferencePathSearch(steps[i].before).count());
    i = (i + 1) % steps.size();
  }
}
BENCHMARK(BM_ReferenceCountOverGame);

// One round of the ensure loop on a full board: the count, the odd-tile removal, the reshuffle.
void BM_EnsureRound(benchmark::State& state) {
  const TileGrid grid = fullBoard();
  BoardRules rules;
  BoardRules::Generator generator(99);
  for (auto _ : state) {
    rules.restore(grid);
    benchmark::DoNotOptimize(rules.count());
    benchmark::DoNotOptimize(rules.deleteCharacter());
    rules.shuffle(generator);
  }
}
BENCHMARK(BM_EnsureRound);

// A whole match cycle, averaged over a game in the given rearrangement mode.
void BM_MatchCycle(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const std::vector<Step> steps = wholeGame(mode);
  BoardRules rules;
  BoardRules::Generator generator(7);
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rules.restore(steps[i].before);
    state.ResumeTiming();
    rules.applyMatch(steps[i].pair.first, steps[i].pair.second);
    if (rules.remaining() > 0) {
      rules.rearrange(mode);
      rules.ensure(generator);
      benchmark::DoNotOptimize(SavedBoard::encode(rules.grid()));
    }
    i = (i + 1) % steps.size();
  }
}
BENCHMARK(BM_MatchCycle)->DenseRange(0, 6);

}  // namespace
