#pragma once

// What the runner reads of the running game and how it taps it, as a player's finger would:
// nodes found by name or path in the running scene, taps at their world centres through the
// event dispatcher, the back key, the screen's and the dialogs' class names.

#include <engine/Vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace zo::ui {
class Dialog;
}

namespace desktop {

class SceneQuery {
 public:
  /// The class name of a node (its dynamic type, without namespaces).
  static std::string className(const engine::Node* node);
  /// The running screen: the class of the running scene's first child; "" during a transition
  /// or before the first scene.
  static std::string currentScreen();
  static bool inTransition();
  /// The first node with that name in visit order (protected children included), or for "a/b/c"
  /// c below b below a; null when there is none.
  static engine::Node* find(const std::string& nameOrPath, engine::Node* from = nullptr);
  /// Whether the node and its ancestors are visible.
  static bool isShown(const engine::Node* node);
  /// Every dialog of the running scene that is shown (active), front-most last.
  static std::vector<zo::ui::Dialog*> shownDialogs();
  static zo::ui::Dialog* topDialog();
  /// A touch that begins and ends at a world point.
  static void tap(const engine::Vec2& world);
  /// Taps the node's world centre; false for none.
  static bool tapNode(engine::Node* node);
  static void back();
  /// The text of a text widget, label or button title; "" for none.
  static std::string textOf(const engine::Node* node);
};

}  // namespace desktop
