// The engine thread's share of one frame's preferences write-back (after one change and after
// twenty) and of one saved-game save: the serialisation and the hand-over to the writer thread,
// which replaces the files meanwhile. The "ToDisk" forms wait each time until the file is on
// disk (temporary file, flush, rename, folder flush): the whole cost, as `flush()` pays it.

#include "data/GameData.hpp"
#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"

#include <engine/Director.hpp>
#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Store final : GPreferences {};

std::filesystem::path setUpFolder(const char* name) {
  engine::LogCapture::setEcho(false);
  engine::Director::getInstance()->reset();
  const auto dir =
      std::filesystem::temp_directory_path() / (std::string("data-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::FileUtils::getInstance()->setWritablePath(dir.string());
  return dir;
}

// A store as the game has it after a few launches: every item present.
std::unique_ptr<Store> openFilledStore() {
  auto store = std::make_unique<Store>();
  store->initialize();
  for (unsigned long id = 0; id < GPreferences::ItemCount; ++id) {
    std::string value;
    zo::detail::get0(id, "", value);
  }
  store->flush();
  return store;
}

void runWriteBack(benchmark::State& state, bool toDisk) {
  const auto dir = setUpFolder("prefs");
  auto store = openFilledStore();
  const int changes = static_cast<int>(state.range(0));
  int counter = 0;
  for (auto _ : state) {
    for (int i = 0; i < changes; ++i) {
      // Twenty changes spread over the counters of the table (ids 5 to 14, twice each).
      zo::detail::set0(5 + static_cast<unsigned long>(i % 10), "", std::to_string(++counter));
    }
    engine::Director::getInstance()->step(1.0f / 60);
    if (toDisk) store->flush();
  }
  state.SetItemsProcessed(state.iterations() * changes);
  store.reset();
  engine::Director::getInstance()->reset();
  std::filesystem::remove_all(dir);
}

void BM_PreferencesWriteBack(benchmark::State& state) { runWriteBack(state, false); }
BENCHMARK(BM_PreferencesWriteBack)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_PreferencesWriteBackToDisk(benchmark::State& state) { runWriteBack(state, true); }
BENCHMARK(BM_PreferencesWriteBackToDisk)->Arg(1)->Unit(benchmark::kMicrosecond);

// A save in the middle of a level: a full 136-square board string.
void runSave(benchmark::State& state, bool toDisk) {
  const auto dir = setUpFolder("game");
  auto* data = new GameData();
  std::string board;
  for (int i = 0; i < 136; ++i) board += (i ? "," : "") + std::to_string(i % 34 + 1) + "_1";
  data->setStr_board(board);
  data->setLevel(12);
  data->setTime(321.75f);
  engine::DurableFile file(engine::FileUtils::getInstance()->getWritablePath() + "/" + GameData::FileName);
  int score = 0;
  for (auto _ : state) {
    data->setScore(score += 50);
    benchmark::DoNotOptimize(data->save(GameData::FileName));
    if (toDisk) file.flush();
  }
  data->release();
  engine::Director::getInstance()->reset();
  std::filesystem::remove_all(dir);
}

void BM_SavedGameSave(benchmark::State& state) { runSave(state, false); }
BENCHMARK(BM_SavedGameSave)->Unit(benchmark::kMicrosecond);

void BM_SavedGameSaveToDisk(benchmark::State& state) { runSave(state, true); }
BENCHMARK(BM_SavedGameSaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
