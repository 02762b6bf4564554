#pragma once

namespace zo {

namespace ui {
class Dialog;
}

/// Makes the dialog slide in from the left (starting half a window left of the screen's left
/// edge, each time it shows) with an elastic-out ease of `period`, and leave to the right by
/// the same distance with an elastic-in ease, each over `duration` seconds. Returns the dialog.
ui::Dialog* addHorizontalTransition(ui::Dialog* dialog, float duration, float period);

}  // namespace zo
