// pairo, the desktop runner: starts the JVM with the host, loads the native library as the host
// application does (its start hook makes the game's application object), prepares the engine as
// the host's activity would (package and writable folders, a 960 x 640 view), launches the game
// and runs its frames on this thread, the engine thread, at a fixed 1/60 s of game time: as fast
// as the machine goes, or paced to the wall clock with --realtime. It prints one readable line
// per event that matters and a summary at exit. --levels N lets an automatic player play N
// levels; --script FILE runs a scripted session with checks. With --ads it runs a round of the
// ad layer (AdsRound) instead of the game.
//
// Exit code: 0 when the run ended as asked, 1 when a check of the script failed (or the run
// could not start), 2 on a bad command line.

#include "AdsRound.hpp"
#include "AutoPlayer.hpp"
#include "EventLines.hpp"
#include "Options.hpp"
#include "Screenshots.hpp"
#include "Script.hpp"
#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/PluginManager.hpp>
#include <zo/core/Random.hpp>

#include <engine/Application.hpp>
#include <engine/Clock.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/GLView.hpp>
#include <engine/Random.hpp>
#include <engine/Renderer.hpp>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int kAdFrames = 60 * 300;
constexpr const char* kResources = ZO_RESOURCES_DIR "/";
constexpr const char* kAdConfiguration = ZO_RESOURCES_DIR "/json/ads_config_android.json";
/// A run without a player or a script: the launch and the first screens.
constexpr double kPlainRunSeconds = 10.0;
/// The wall clock of a seeded run starts here and moves with the frames.
constexpr double kSeededEpoch = 1767225600.0;  // 2026-01-01 00:00:00 UTC

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

int runAds(engine::Director* director, desktop::Screenshots& screenshots, bool shots) {
  zo::core::PluginManager::initializePlugins();
  std::string adConfiguration;
  if (!readFile(kAdConfiguration, adConfiguration)) {
    std::fprintf(stderr, "pairo: cannot read the ad configuration %s\n", kAdConfiguration);
    return 1;
  }
  // The game's window for the banners: 960 x 640 pixels, its 480 x 320 design at fixed height.
  auto* view = engine::GLView::createWithRect("pairo", engine::Rect(0, 0, 960, 640));
  director->setOpenGLView(view);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
  desktop::AdsRound round(adConfiguration);
  const float dt = director->getAnimationInterval();
  for (int frame = 0; frame < kAdFrames && !director->isEnded() && !round.done(); ++frame) {
    desktop::HostControl::tick(dt);
    director->step(dt);
    round.update((frame + 1) * static_cast<double>(dt));
    if (shots) screenshots.afterFrame();
  }
  std::cout << round.report();
  std::cout << desktop::HostControl::transcriptLines() << std::endl;
  return 0;
}

std::string makeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pairo-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return "";
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto parsed = desktop::Options::parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "pairo: %s\n%s\n", error.c_str(), desktop::Options::usage());
    return 2;
  }
  const desktop::Options& options = *parsed;

  std::string configJson = "{}";
  if (!options.hostConfig.empty() && !readFile(options.hostConfig, configJson)) {
    std::fprintf(stderr, "pairo: cannot read the host configuration %s\n", options.hostConfig.c_str());
    return 2;
  }
  desktop::Script script;
  if (!options.script.empty() && !script.load(options.script, error)) {
    std::fprintf(stderr, "pairo: %s\n", error.c_str());
    return 2;
  }
  desktop::Screenshots screenshots(options.screenshots);
  if (!options.screenshots.empty() && !screenshots.prepare()) return 1;

  // The game's writable folder: the one given, or a fresh one that is kept.
  std::string writable = options.writable;
  const bool temporary = writable.empty();
  if (temporary) writable = makeTemporaryFolder();
  std::error_code ec;
  std::filesystem::create_directories(writable, ec);
  if (writable.empty() || !std::filesystem::is_directory(writable)) {
    std::fprintf(stderr, "pairo: cannot use the writable folder %s\n", writable.c_str());
    return 1;
  }

  desktop::JvmHost::Options host;
  host.classPath = ZO_HOST_CLASSPATH;
  host.libraryPath = ZO_NATIVE_LIBRARY;
  host.configJson = configJson;
  if (!desktop::JvmHost::start(host)) return 1;
  const std::string problems = desktop::HostControl::checkConfig(configJson);
  if (!problems.empty()) {
    std::fprintf(stderr, "pairo: %s\n", problems.c_str());
    return 2;
  }

  engine::Director* director = engine::Director::getInstance();
  // Frames are drawn (as the phone does) when their pixels are asked for: with --screenshots.
  // Without them the renderer records each frame's commands and leaves the GL work out, which is
  // most of a frame's cost on a software rasteriser.
  director->getRenderer()->setDrawingEnabled(!options.screenshots.empty());
  if (options.ads) return runAds(director, screenshots, !options.screenshots.empty());

  // What the host's activity gives the engine: the package, the writable folder and the view.
  auto* files = engine::FileUtils::getInstance();
  files->setDefaultResourceRootPath(kResources);
  files->setWritablePath(writable);
  director->setOpenGLView(engine::GLView::createWithRect("My Game", engine::Rect(0, 0, 960, 640)));
  if (options.seed) {
    engine::Random::seed(*options.seed);
    std::srand(*options.seed);
    zo::core::Random::getRandomEngine().seed(*options.seed);
    // The board deals from the clock: a seeded run has its own clock, moved by the frames.
    engine::Clock::setTime(kSeededEpoch + *options.seed);
  }

  engine::Application* application = engine::Application::getInstance();
  if (!application) {
    std::fprintf(stderr, "pairo: the native library made no application object\n");
    return 1;
  }
  desktop::EventLines lines(std::cout, files->getWritablePath());
  application->launch();

  desktop::AutoPlayer player(options.levels);
  const desktop::Script::Hooks hooks{[application] { application->enterBackground(); },
                                     [application] { application->enterForeground(); }};
  const bool plain = options.levels == 0 && options.script.empty();
  const double limit = options.maxSeconds > 0 ? options.maxSeconds : (plain ? kPlainRunSeconds : 1e9);
  const float dt = 1.0f / 60;
  const auto started = std::chrono::steady_clock::now();
  double time = 0;
  for (long long frame = 0; !director->isEnded(); ++frame) {
    time = (frame + 1) * static_cast<double>(dt);
    desktop::HostControl::tick(dt);
    director->step(dt);
    if (options.seed) engine::Clock::advance(dt);
    lines.afterFrame(time);
    if (options.levels > 0) {
      player.update(time, lines.levelsWon() + lines.levelsLost());
      if (player.done()) break;
    }
    if (!options.script.empty()) {
      script.update(time, files->getWritablePath(), lines, hooks);
      if (script.done()) break;
    }
    if (!options.screenshots.empty()) screenshots.afterFrame();
    if (options.killAtFrame > 0 && frame + 1 >= options.killAtFrame) {
      std::cout.flush();
      ::raise(SIGKILL);
    }
    if (time >= limit) {
      if (!plain) lines.note(time, "stopped after " + std::to_string(static_cast<int>(limit)) + " s of game time");
      break;
    }
    if (options.realtime) std::this_thread::sleep_until(started + std::chrono::duration<double>(time));
  }

  // Quitting: the application goes to the background first, which writes what is pending.
  application->enterBackground();
  lines.note(time, "quit");
  std::cout << lines.summary() << std::endl;
  if (!options.screenshots.empty()) {
    std::fprintf(stderr, "pairo: %d screenshot(s) in %s\n", screenshots.count(), options.screenshots.c_str());
  }
  // The transcript file: --transcript, or the host configuration's "transcript".
  std::string transcript = options.transcript;
  const auto config = nlohmann::json::parse(configJson, nullptr, false);
  if (transcript.empty() && config.is_object() && config.contains("transcript") && config["transcript"].is_string()) {
    transcript = config["transcript"].get<std::string>();
  }
  if (!transcript.empty() && !desktop::HostControl::writeTranscript(transcript)) {
    std::fprintf(stderr, "pairo: cannot write the transcript %s\n", transcript.c_str());
    return 1;
  }
  if (temporary) std::cout << "writable folder: " << writable << std::endl;
  const std::string violations = desktop::HostControl::violations();
  if (violations != "[]") std::fprintf(stderr, "pairo: host violations: %s\n", violations.c_str());
  return script.failures() > 0 ? 1 : 0;
}
