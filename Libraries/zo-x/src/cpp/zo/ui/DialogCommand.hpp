#pragma once

#include <cstddef>

#include <zo/ui/DialogGuard.hpp>

namespace zo::ui {

enum class DialogCommandType : int { Push = 0, Pop = 1 };

/// A request waiting in a dialog manager's queue; its guard keeps the dialog alive meanwhile.
struct DialogCommand {
  DialogCommandType type;
  Dialog* dialog;
  std::size_t level;
  DialogGuard guard;
};

}  // namespace zo::ui
