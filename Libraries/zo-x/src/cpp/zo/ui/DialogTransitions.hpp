#pragma once

namespace zo {

namespace ui {
class Dialog;
}

/// Makes the dialog slide in from the left (starting half a window left of the screen's left
/// edge, each time it shows) with an elastic-out ease of `period`, and leave to the right by
/// the same distance with an elastic-in ease, each over `duration` seconds. Returns the dialog.
ui::Dialog* addHorizontalTransition(ui::Dialog* dialog, float duration, float period);

/// The name of the backdrop that addBlurBackground puts into the dialog's container.
inline constexpr const char* kBlurredBackgroundName = "blurred-background-sprite";

/// Puts a blurred picture of the screen behind the dialog: each will-show captures the running
/// scene at `scale` blurred by `radius` (one pass), scaled back to the window, fading in over
/// `fadeDuration` at the back of the dialog's container; each will-hide fades it out and
/// removes it. No capture (a size that truncates to 0), no backdrop; a backdrop gone by the
/// will-hide is an assertion line and nothing else. Returns the dialog.
ui::Dialog* addBlurBackground(ui::Dialog* dialog, float fadeDuration, float scale, int radius);

}  // namespace zo
