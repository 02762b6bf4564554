// The game's start-up and the cost of one played level, measured on the calls the game makes.
//
// GameLaunchToFirstFrame: the engine's launch call on the game's application object (the whole
// launch sequence: library start, services, settings, texts, sheets, resource context, saved
// game, level data, the loading screen) and the first frame drawn by the renderer, in a process
// whose JVM, host and native library are loaded (what a phone has before the engine calls the
// game). A launch happens once per process, so this benchmark runs one iteration: run the
// program several times for a spread.
// PairoToFirstFrame: a whole `pairo` process until its first frame and exit (JVM and host
// start, library load, the launch, one frame, the quit), per iteration.
// PlayOneLevel: the automatic player's level (the board played by the hint's pairs at one tap
// every 0.35 s of game time, the level-end dialogs and the booster screen), its frames stepped
// as fast as they go and recorded, not drawn (as pairo runs without --screenshots); the figure
// is the real time of one level.

#include "AutoPlayer.hpp"
#include "SceneQuery.hpp"
#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include "data/GameData.hpp"

#include <engine/Application.hpp>
#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/Random.hpp>
#include <engine/Renderer.hpp>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

std::string freshWritable(const char* name) {
  auto path = std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

bool hostStarted() {
  static const bool started = [] {
    desktop::JvmHost::Options options;
    options.classPath = ZO_HOST_CLASSPATH;
    options.libraryPath = ZO_NATIVE_LIBRARY;
    options.configJson = R"({"recordLimit": 2000})";
    if (!desktop::JvmHost::start(options)) return false;
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZO_RESOURCES_DIR "/");
    files->setWritablePath(freshWritable("game"));
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("My Game", engine::Rect(0, 0, 960, 640)));
    director->getRenderer()->setDrawingEnabled(true);
    engine::Random::seed(1);
    engine::Clock::setTime(1767225600.0);
    return engine::Application::getInstance() != nullptr;
  }();
  return started;
}

void frame() {
  desktop::HostControl::tick(kFrame);
  engine::Director::getInstance()->step(kFrame);
  engine::Clock::advance(kFrame);
}

bool launched = false;

void GameLaunchToFirstFrame(benchmark::State& state) {
  if (!hostStarted()) {
    state.SkipWithError("the host did not start");
    return;
  }
  for (auto _ : state) {
    if (launched) {
      state.SkipWithError("the game launches once per process");
      break;
    }
    engine::Application::getInstance()->launch();
    frame();
    launched = true;
  }
  state.counters["loading_screen"] = desktop::SceneQuery::currentScreen() == "LoadingScene" ? 1 : 0;
}
BENCHMARK(GameLaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs pairo with these arguments, its output to /dev/null, without a shell (so a temporary
// folder's name is passed as it is); true when it exits with 0.
bool runPairoQuietly(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PairoToFirstFrame(benchmark::State& state) {
  const std::string writable = freshWritable("pairo");
  for (auto _ : state) {
    std::filesystem::remove_all(writable);
    if (!runPairoQuietly({ZO_PAIRO, "--max-seconds", "0.016", "--seed", "1", "--writable", writable})) {
      state.SkipWithError("pairo failed");
      break;
    }
  }
}
BENCHMARK(PairoToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlayOneLevel(benchmark::State& state) {
  if (!hostStarted()) {
    state.SkipWithError("the host did not start");
    return;
  }
  if (!launched) {
    engine::Application::getInstance()->launch();
    launched = true;
  }
  // As pairo plays without screenshots: each frame's commands recorded, no GL drawing.
  engine::Director::getInstance()->getRenderer()->setDrawingEnabled(false);
  desktop::AutoPlayer player(1 << 30);
  double time = 0;
  long long frames = 0;
  for (auto _ : state) {
    const int level = GameData::getInstance()->getLevel();
    // Until the next level's board is on screen again (at most 30 min of game time).
    bool leftLevel = false;
    for (int i = 0; i < 60 * 1800; ++i) {
      frame();
      time += kFrame;
      ++frames;
      player.update(time, 0);
      if (GameData::getInstance()->getLevel() != level) leftLevel = true;
      if (leftLevel && desktop::SceneQuery::currentScreen() == "GameScene" && !desktop::SceneQuery::topDialog()) break;
    }
    if (!leftLevel) {
      state.SkipWithError("no level was played to its end");
      break;
    }
  }
  state.counters["frames_per_level"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlayOneLevel)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
