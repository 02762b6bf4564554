#pragma once

#include <memory>

#include <engine/Component.hpp>

namespace zo::ui {

class IDialogManager;

/// Carries a scene's dialog manager: being added to a node makes a new manager for that node;
/// being removed (also when the node is destroyed) resets the manager, which drops the dialogs
/// it stacks and queues, and lets it go. A scene replaced while a dialog shows thus leaks nothing.
class TreeComponent : public engine::Component {
 public:
  static constexpr const char* Name = "_zo_x_tree_component_";

  static TreeComponent* create();
  bool init() override;
  void onAdd() override;
  void onRemove() override;

  std::shared_ptr<IDialogManager>& getManager() { return manager_; }

 private:
  std::shared_ptr<IDialogManager> manager_;
};

}  // namespace zo::ui
