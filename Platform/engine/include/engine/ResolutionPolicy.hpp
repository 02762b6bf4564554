#pragma once

namespace engine {

/// How the design resolution maps onto the frame.
/// FIXED_HEIGHT: the design height fills the frame; the window width follows the frame's aspect.
/// FIXED_WIDTH: the same with width and height swapped. EXACT_FIT stretches, SHOW_ALL fits the
/// whole design inside the frame, NO_BORDER fills the frame and crops. UNKNOWN: no design
/// resolution set; the window is the frame.
enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

}  // namespace engine
