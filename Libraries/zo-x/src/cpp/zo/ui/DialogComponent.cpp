/*
 * Forwards the covering dialog to two optional callbacks, where an unset one makes the call do
 * nothing.
 */
#include <zo/ui/DialogComponent.hpp>

#include <engine/Create.hpp>

namespace zo::ui {

DialogComponent* DialogComponent::create() { return engine::createDefault<DialogComponent>(); }

bool DialogComponent::init() {
  if (!Component::init()) return false;
  // The manager's walk finds the component by this name, so renaming it makes the node pause like
  // any other.
  setName(DefaultName);
  return true;
}

DialogComponent* DialogComponent::setPauseCallback(const Callback& callback) {
  pauseCallback_ = callback;
  return this;
}

DialogComponent* DialogComponent::setResumeCallback(const Callback& callback) {
  resumeCallback_ = callback;
  return this;
}

void DialogComponent::pause(Dialog* dialog) {
  if (pauseCallback_) pauseCallback_(dialog);
}

void DialogComponent::resume(Dialog* dialog) {
  if (resumeCallback_) resumeCallback_(dialog);
}

}  // namespace zo::ui
