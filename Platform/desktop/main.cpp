// pairo, the desktop runner: starts the JVM with the host, loads the native library as the host
// application does, starts the library on the engine thread (this thread), runs frames and prints
// the host's transcript.

#include "Screenshots.hpp"
#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/PluginManager.hpp>

#include <engine/Director.hpp>
#include <engine/Renderer.hpp>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int kFrames = 60;

int usage() {
  std::fprintf(stderr, "usage: pairo [--host-config FILE] [--screenshots DIR]\n");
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
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--host-config") == 0 && i + 1 < argc) {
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
  for (int frame = 0; frame < kFrames && !director->isEnded(); ++frame) {
    desktop::HostControl::tick(dt);
    director->step(dt);
    if (!screenshotFolder.empty()) screenshots.afterFrame();
  }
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
