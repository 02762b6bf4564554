#pragma once

#include <functional>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace zo {

/// The frame buffer after the next frame is drawn, in native pixels with the top row first,
/// handed to `callback` on the engine thread by a later tick (keep the image by retaining it).
/// While one capture is pending another is dropped, with a warning line.
void captureScreenInPixels(const std::function<void(engine::Image*)>& callback);

/// The running scene drawn now into an off-screen target of scale x the window size (points, each
/// side truncated), keeping the window's projection: the whole window, scaled. Top row first,
/// autoreleased; null when a side truncates to 0.
engine::Image* captureScreenInPoints(float scale);

/// `captureScreenInPoints(scale)` blurred by `image::tentBlur1D` (radius x the content scale
/// factor, in pixels) as a sprite (autoreleased); null when the capture is.
engine::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes);

/// A sprite of the image, after `processor` (when given) has worked on it; null without an image.
engine::Sprite* createSpriteFromImage(engine::Image* image, const std::function<void(engine::Image*)>& processor);

}  // namespace zo
