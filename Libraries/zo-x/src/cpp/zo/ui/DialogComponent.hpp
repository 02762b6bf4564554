#pragma once

#include <functional>

#include <engine/Component.hpp>

namespace zo::ui {

class Dialog;

/// Marks a node that a covering dialog does not pause: the manager's pause and resume walks
/// call this component's callbacks with the covering dialog instead of pausing or resuming the
/// node. Without callbacks the node simply keeps running.
class DialogComponent : public engine::Component {
 public:
  static constexpr const char* DefaultName = "_zo_x_dialog_component_";
  using Callback = std::function<void(Dialog*)>;

  static DialogComponent* create();
  bool init() override;

  DialogComponent* setPauseCallback(const Callback& callback);
  DialogComponent* setResumeCallback(const Callback& callback);
  void pause(Dialog* dialog);
  void resume(Dialog* dialog);

 private:
  Callback pauseCallback_;
  Callback resumeCallback_;
};

}  // namespace zo::ui
