/*
 * Compares what the running scene shows after a frame with what it showed at the last comparison,
 * and writes a PNG for a new scene and for each dialog that has become active. The last scene and
 * the active dialogs are remembered as bare addresses, which later frames compare but do not
 * dereference. File names join the frame number, a kind word and the node's class. The folder has
 * to exist before the first shot, which prepare() sees to.
 */
#include "Screenshots.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <vector>

#include <zo/ui/Dialog.hpp>

#include <engine/Director.hpp>
#include <engine/Image.hpp>
#include <engine/Renderer.hpp>
#include <engine/Scene.hpp>
#include <engine/TransitionScene.hpp>

namespace desktop {
namespace {

// The class name without namespaces, safe in a file name.
std::string label(const engine::Node* node) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free() below; on failure it gives
  // null, which free() accepts, and the raw type name is used.
  char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
  std::free(demangled);
  // In "zo::ui::Dialog" the last "::" is at 6, so the text from 8 on, "Dialog", remains.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  }
  return name;
}

}  // namespace

Screenshots::Screenshots(std::string folder) : folder_(std::move(folder)) {}

bool Screenshots::prepare() const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    std::fprintf(stderr, "pairo: cannot make the screenshot folder %s: %s\n", folder_.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

void Screenshots::afterFrame() {
  auto* director = engine::Director::getInstance();
  // A transition shows two scenes: the shot waits for the one that stays.
  if (director->isInTransition()) return;
  engine::Scene* scene = director->getRunningScene();
  if (scene && scene != scene_) shoot("scene", scene);
  scene_ = scene;
  // Dialogs whose showing has ended (did-show ran) since the last frame.
  std::set<const engine::Node*> shown;
  std::vector<const engine::Node*> fresh;
  if (scene) {
    scene->walk([&](engine::Node* node) {
      auto* dialog = dynamic_cast<zo::ui::Dialog*>(node);
      if (!dialog || !dialog->isActive()) return;
      shown.insert(dialog);
      if (!shownDialogs_.count(dialog)) fresh.push_back(dialog);
    });
  }
  for (const engine::Node* dialog : fresh) shoot("dialog", dialog);
  // Keeping only the current set forgets closed dialogs, so one that is shown again gets a new
  // shot.
  shownDialogs_.swap(shown);
}

void Screenshots::shoot(const std::string& what, const engine::Node* node) {
  engine::Image* image = engine::Director::getInstance()->getRenderer()->newScreenImage();
  if (!image) return;  // nothing is drawn (no usable EGL display): the renderer said so once
  char number[32];
  std::snprintf(number, sizeof number, "frame-%06llu",
                static_cast<unsigned long long>(engine::Director::getInstance()->getTotalFrames()));
  const std::string path = folder_ + "/" + number + "-" + what + "-" + label(node) + ".png";
  if (image->saveToFile(path)) {
    ++count_;
  } else {
    std::fprintf(stderr, "pairo: cannot write %s\n", path.c_str());
  }
  image->release();
}

}  // namespace desktop
