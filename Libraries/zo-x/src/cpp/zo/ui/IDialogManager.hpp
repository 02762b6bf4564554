#pragma once

#include <cstddef>

namespace zo::ui {

class Dialog;

/// A scene's stack of shown dialogs and the queue of requests to show and hide them.
class IDialogManager {
 public:
  virtual ~IDialogManager() = default;

  /// At Dialog::TopLevel.
  virtual void pushDialog(Dialog* dialog) = 0;
  virtual void pushDialog(Dialog* dialog, std::size_t level) = 0;
  virtual void popDialog(Dialog* dialog) = 0;
  /// Pops the top dialog.
  virtual void popDialog() = 0;
  /// Null when the stack is empty; TopLevel stands for the top; otherwise 1 is the bottom (0 or
  /// a level above the top: an assertion line, then std::out_of_range).
  virtual Dialog* getDialog(std::size_t level) const = 0;
  virtual Dialog* getTopDialog() const = 0;
  /// The number of stacked dialogs.
  virtual std::size_t getLevel() const = 0;
};

}  // namespace zo::ui
