// pairo, the desktop runner: starts the JVM with the host, loads the native library as the host
// application does, starts the library on the engine thread (this thread), runs frames and prints
// the host's transcript. With --ads it also runs a round of the ad layer (AdsRound) over the
// package's ad configuration, against the networks as the host configuration sets them.

#include "AdsRound.hpp"
#include "Screenshots.hpp"
#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/PluginManager.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/Renderer.hpp>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kFrames = 60;
/// The longest ad round, in frames.
constexpr int kAdFrames = 60 * 300;
constexpr const char* kAdConfiguration = ZO_RESOURCES_DIR "/json/ads_config_android.json";

int usage() {
  std::fprintf(stderr, "usage: pairo [--host-config FILE] [--screenshots DIR] [--ads]\n");
  return 2;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string configJson = "{}";
  std::string screenshotFolder;
  bool ads = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--ads") == 0) {
      ads = true;
    } else if (std::strcmp(argv[i], "--host-config") == 0 && i + 1 < argc) {
      if (!readFile(argv[++i], configJson)) {
        std::fprintf(stderr, "pairo: cannot read the host configuration %s\n", argv[i]);
        return 1;
      }
    } else if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc) {
      screenshotFolder = argv[++i];
    } else {
      return usage();
    }
  }
  desktop::Screenshots screenshots(screenshotFolder);
  if (!screenshotFolder.empty() && !screenshots.prepare()) return 1;

  desktop::JvmHost::Options options;
  options.classPath = ZO_HOST_CLASSPATH;
  options.libraryPath = ZO_NATIVE_LIBRARY;
  options.configJson = configJson;
  if (!desktop::JvmHost::start(options)) return 1;
  const std::string problems = desktop::HostControl::checkConfig(configJson);
  if (!problems.empty()) {
    std::fprintf(stderr, "pairo: %s\n", problems.c_str());
    return 1;
  }

  zo::core::PluginManager::initializePlugins();

  engine::Director* director = engine::Director::getInstance();
  // The desktop draws as the phone does (without a usable EGL display the engine only records).
  director->getRenderer()->setDrawingEnabled(true);
  const float dt = director->getAnimationInterval();
  std::unique_ptr<desktop::AdsRound> round;
  if (ads) {
    std::string adConfiguration;
    if (!readFile(kAdConfiguration, adConfiguration)) {
      std::fprintf(stderr, "pairo: cannot read the ad configuration %s\n", kAdConfiguration);
      return 1;
    }
    // The game's window for the banners: 960 x 640 pixels, its 480 x 320 design at fixed height.
    auto* view = engine::GLView::createWithRect("pairo", engine::Rect(0, 0, 960, 640));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
    round = std::make_unique<desktop::AdsRound>(adConfiguration);
  }
  const int frames = round ? kAdFrames : kFrames;
  for (int frame = 0; frame < frames && !director->isEnded() && !(round && round->done()); ++frame) {
    desktop::HostControl::tick(dt);
    director->step(dt);
    if (round) round->update((frame + 1) * static_cast<double>(dt));
    if (!screenshotFolder.empty()) screenshots.afterFrame();
  }
  if (round) std::cout << round->report();
  if (!screenshotFolder.empty()) {
    std::fprintf(stderr, "pairo: %d screenshot(s) in %s\n", screenshots.count(), screenshotFolder.c_str());
  }

  std::cout << desktop::HostControl::transcriptLines() << std::endl;
  const auto config = nlohmann::json::parse(configJson, nullptr, false);
  if (config.is_object() && config.contains("transcript") && config["transcript"].is_string()) {
    if (!desktop::HostControl::writeTranscript(config["transcript"].get<std::string>())) {
      std::fprintf(stderr, "pairo: cannot write the transcript\n");
      return 1;
    }
  }
  const std::string violations = desktop::HostControl::violations();
  if (violations != "[]") std::fprintf(stderr, "pairo: host violations: %s\n", violations.c_str());
  return 0;
}
