/*
 * Gives the runner its view of the running game and its hands on it: nodes are found by class,
 * name or path, and taps and keys go through the engine's event dispatcher like a player's input.
 * Apart from the touch object reused by `tap` no state is kept here, so each answer holds only for
 * the moment of the call. Callers should not keep the node pointers across frames, as the scene
 * may have dropped them.
 */
#include "SceneQuery.hpp"

#include <zo/ui/Dialog.hpp>
#include <zo/ui/IDialogManager.hpp>
#include <zo/ui/LegacyDialogManager.hpp>

#include <engine/Button.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventKeyboard.hpp>
#include <engine/EventTouch.hpp>
#include <engine/Label.hpp>
#include <engine/Scene.hpp>
#include <engine/Text.hpp>
#include <engine/Touch.hpp>
#include <engine/TransitionScene.hpp>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

namespace desktop {

std::string SceneQuery::className(const engine::Node* node) {
  if (!node) return "";
  int status = 0;
  // The demangled name is allocated with malloc, so it is released with `free`. `typeid` on the
  // object gives its actual class, not `Node`.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string text = status == 0 && name ? name.get() : typeid(*node).name();
  // Only the part after the last "::" is kept: "zo::ui::Dialog" becomes "Dialog". Tables that
  // compare against this name must leave out the namespace.
  const auto colon = text.rfind("::");
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

bool SceneQuery::inTransition() {
  // With no running scene the cast gives null, and the answer is false.
  return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

std::string SceneQuery::currentScreen() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // During a transition the running scene is the transition itself, so its children do not tell
  // the screen.
  if (!scene || inTransition() || scene->getChildren().empty()) return "";
  return className(scene->getChildren().front());
}

namespace {

engine::Node* findByName(engine::Node* from, const std::string& name) {
  if (!from) return nullptr;
  if (from->getName() == name) return from;
  // Depth first, with a node's protected children before its ordinary ones; the first match wins
  // when a name occurs twice.
  for (const auto* list : {&from->getProtectedChildren(), &from->getChildren()}) {
    for (engine::Node* child : *list) {
      if (engine::Node* found = findByName(child, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

engine::Node* SceneQuery::find(const std::string& nameOrPath, engine::Node* from) {
  engine::Node* node = from ? from : engine::Director::getInstance()->getRunningScene();
  std::size_t begin = 0;
  while (node && begin <= nameOrPath.size()) {
    const std::size_t end = nameOrPath.find('/', begin);
    const std::string part = nameOrPath.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // Each part is searched for at any depth below the last match: "panel/btnPlay" finds "panel"
    // first, then "btnPlay" somewhere inside it. A part that is not found makes `node` null and
    // ends the loop.
    node = findByName(node, part);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return node;
}

bool SceneQuery::isShown(const engine::Node* node) {
  // A node counts as shown only if all its ancestors are visible too, since a hidden parent hides
  // it whatever its own flag says.
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

std::vector<zo::ui::Dialog*> SceneQuery::shownDialogs() {
  std::vector<zo::ui::Dialog*> dialogs;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    // Dialogs still growing or shrinking are not active and are left out, while `topDialog` can
    // return one.
    if (auto* dialog = dynamic_cast<zo::ui::Dialog*>(node); dialog && dialog->isActive()) dialogs.push_back(dialog);
    for (engine::Node* child : node->getChildren()) walk(child);
  };
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) walk(scene);
  return dialogs;
}

zo::ui::Dialog* SceneQuery::topDialog() {
  auto manager = zo::ui::LegacyDialogManager::getInstance();
  return manager ? manager->getTopDialog() : nullptr;
}

void SceneQuery::tap(const engine::Vec2& world) {
  // Static, so the pointer given to the dispatcher stays valid after the call.
  static engine::Touch touch;
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  touch.start(0, world);
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, &touch);
  // Began and ended fall on the same point, so the tap has no movement that could look like a
  // drag.
  touch.setTouchInfo(0, world);
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, &touch);
}

bool SceneQuery::tapNode(engine::Node* node) {
  if (!node) return false;
  const engine::Size& size = node->getContentSize();
  // The centre is taken in the node's own space: a size of 200 x 80 gives (100, 40), which is then
  // converted to world space. The tap goes to that point, not to the node, so true means only that
  // it was sent.
  tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  return true;
}

void SceneQuery::back() {
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Press and release are both sent, so the key is not left held down.
  dispatcher->dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
  dispatcher->dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
}

std::string SceneQuery::textOf(const engine::Node* node) {
  if (auto* text = dynamic_cast<const engine::Text*>(node)) return text->getString();
  if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
  if (auto* button = dynamic_cast<const engine::Button*>(node)) return button->getTitleText();
  // Other node types give an empty text, the same as a label with nothing in it.
  return "";
}

}  // namespace desktop
