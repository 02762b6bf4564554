// The play screen as the game runs it, through the engine's test driver at 60 frames per second
// of game time, drawing off:
// - PlayLevel: one whole level 1 played from its scene file: the screen built from "GameScene",
//   its intro, then the hint's pair tapped, tapped again, and frames stepped until the match line
//   has ended, until the board is cleared and the win's interstitial (answered at once) has opened
//   the level-complete dialog. Time per played level; "frame" is the wall time per frame of it
//   (the engine's step with the screen's update, the board's matches, rearrangements, ensure
//   loops, saving of "gamedata.json" and the settings, and their log lines).
// - PlayScreenFrame: one frame of a play screen in mid-level with no touch (the clock, the labels,
//   the bars), for scale.
#include <benchmark/benchmark.h>

#include <support/FakePluginManager.hpp>

#include "ads/AdsManager.hpp"
#include "board/Board.hpp"
#include "board/Cell.hpp"
#include "common/LanguageSwitcher.hpp"
#include "data/GameData.hpp"
#include "data/LevelData.hpp"
#include "managers/Context.hpp"
#include "managers/GPreferences.hpp"
#include "managers/PlatformAgent.hpp"
#include "scenes/GameScene.hpp"

#include <zo/core/ServiceLocator.hpp>

#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scene.hpp>
#include <engine/testing/Driver.hpp>

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

// The ads service of a device whose every interstitial completes at once.
class InstantAds final : public AdsManager {
 public:
  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override {}
  bool isBannerAdLoaded() override { return false; }
  void showBannerAd() override {}
  void hideBannerAd() override {}
  void setBannerAdPosition(const engine::Vec2&) override {}
  engine::Size getBannerAdSize() const override { return engine::Size(320, 50); }
  bool hasInterstitialAd() const override { return true; }
  void loadInterstitialAd() override {}
  zo::core::Task<AdsShowResult> showInterstitialAd() override { co_return AdsShowResult::Completed; }
  bool hasRewardedAd() const override { return true; }
  void loadRewardedAd() override {}
  zo::core::Task<AdsShowResult> showRewardedAd() override { co_return AdsShowResult::Completed; }
};

struct Settings final : GPreferences {};

// The game's resources and services over the driver, as the play screen finds them at start-up.
class Game {
 public:
  Game() {
    folder_ = std::filesystem::temp_directory_path() / ("game-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    driver_.setResourceRoot(std::string(ZO_RESOURCES_DIR) + "/");
    driver_.setWritablePath(folder_.string());
    driver_.setContentScale(2);
    PlatformAgent::getInstance();
    settings_.initialize();
    // Each run's driver starts the engine afresh: the context is prepared again.
    Context::resetForTesting();
    Context::getInstance();
    LanguageSwitcher::getInstance()->initialize();
    LevelData::getInstance()->initialize("leveldata.json");
    zo::core::ServiceLocator::impl_.provide<AdsManager>(std::make_shared<InstantAds>());
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver_.step();
  }
  ~Game() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    driver_.step(2);
    zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // A fresh level 1 on a new play screen, past its intro; frames stepped are counted.
  GameScene* openLevel() {
    driver_.setClock(1700000000.0);
    GameData* data = GameData::getInstance();
    data->resetGameData();
    data->save(GameData::FileName);
    engine::Director::getInstance()->replaceScene(GameScene::scene());
    step(100);
    engine::LogCapture::clear();
    return driver_.findByClass<GameScene>();
  }
  void step(int count) {
    driver_.step(count);
    frames += count;
  }
  void tap(Cell* cell) { driver_.tap(engine::testing::Driver::worldCenter(cell)); }

  std::int64_t frames = 0;

 private:
  zo::testing::FakePluginManager plugins_;
  engine::testing::Driver driver_;
  std::filesystem::path folder_;
  Settings settings_;
};

void PlayLevel(benchmark::State& state) {
  Game game;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameScene* screen = game.openLevel();
    Board* board = screen->getBoard();
    game.frames = 0;
    state.ResumeTiming();
    while (!screen->isLevelEnded()) {
      const std::vector<Cell*> pair = board->find();
      if (pair.size() < 2) {
        game.step(1);
        continue;
      }
      game.tap(pair[0]);
      game.tap(pair[1]);
      do game.step(1);
      while (board->isBusy());
    }
    game.step(2);  // the win's interstitial answers and the level-complete dialog opens
    frames += game.frames;
    state.PauseTiming();
    engine::LogCapture::clear();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlayLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void PlayScreenFrame(benchmark::State& state) {
  Game game;
  game.openLevel();
  game.frames = 0;
  for (auto _ : state) {
    game.step(1);
    if (game.frames == 1800) {
      // A fresh level every 30 s of play: the gift bar never fills, the clock never runs out.
      state.PauseTiming();
      game.openLevel();
      game.frames = 0;
      engine::LogCapture::clear();
      state.ResumeTiming();
    }
  }
  state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlayScreenFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
