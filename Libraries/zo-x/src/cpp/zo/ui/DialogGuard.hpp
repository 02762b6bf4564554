#pragma once

namespace engine {
class Node;
}

namespace zo::ui {

class Dialog;

/// A dialog and a reference to its container (none when it has none yet), which holds the
/// dialog: a queued or stacked dialog stays alive. Copies take their own reference.
class DialogGuard {
 public:
  explicit DialogGuard(Dialog* dialog);
  DialogGuard(const DialogGuard& other);
  DialogGuard& operator=(const DialogGuard& other);
  ~DialogGuard();

  Dialog* getDialog() const { return dialog_; }
  engine::Node* getContainer() const { return container_; }

 private:
  Dialog* dialog_;
  engine::Node* container_;
};

}  // namespace zo::ui
