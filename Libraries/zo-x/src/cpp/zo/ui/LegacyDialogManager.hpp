#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace zo::ui {

class IDialogManager;

/// Reaches the dialog manager of a scene through its TreeComponent (added, with a new manager,
/// on first use): a manager lives as long as its scene, and a new scene starts with no dialogs.
class LegacyDialogManager {
 public:
  /// The running scene's manager. During a transition (an assertion line) the incoming scene's,
  /// so that a dialog requested mid-transition still shows, and its callbacks still run, in the
  /// scene that stays. Without a running scene: an assertion line and an empty pointer.
  static std::shared_ptr<IDialogManager>& getInstance();
  static std::shared_ptr<IDialogManager>& getManager(engine::Scene* scene);
};

}  // namespace zo::ui
