#pragma once

// Lengths between density-independent units, native pixels and engine points. The screen scale is
// the platform agent's (1.0); the pixel-to-point ratio is the frame width in pixels over the
// window width in points (the visible width under the fixed-height policy).

float convertDpToPixel(float dp);
float convertPixelToDp(float pixels);
float convertPixelToPoint(float pixels);
float convertPointToPixel(float points);
float convertDpToPoint(float dp);
float convertPointToDp(float points);
