#pragma once

namespace zo::core {

/// The screen's safe-area insets in native pixels.
struct SafeInset {
  int left;
  int right;
  int top;
  int bottom;
};

}  // namespace zo::core
