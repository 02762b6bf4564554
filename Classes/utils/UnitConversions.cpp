/*
 * Converts lengths between the three units with two ratios, dp to pixels and points to pixels.
 * Pixels are the common middle unit, and both ratios are read again on each call, so nothing here
 * has to be refreshed when the view changes.
 */
#include "utils/UnitConversions.hpp"

#include "managers/PlatformAgent.hpp"

#include <engine/Director.hpp>
#include <engine/GLView.hpp>

namespace {

float screenScale() { return PlatformAgent::getInstance()->getMainScreenScale(); }

// Frame pixels per window point; 1 while there is no view.
float pixelsPerPoint() {
  auto* director = engine::Director::getInstance();
  auto* view = director->getOpenGLView();
  const float points = director->getWinSize().width;
  // The width test also keeps a zero out of the divisor below.
  if (view == nullptr || points <= 0.0f) return 1.0f;
  return view->getFrameSize().width / points;
}

}  // namespace

float convertDpToPixel(float dp) { return screenScale() * dp; }
float convertPixelToDp(float pixels) { return pixels / screenScale(); }
float convertPixelToPoint(float pixels) { return pixels / pixelsPerPoint(); }
float convertPointToPixel(float points) { return pixelsPerPoint() * points; }
// At screen scale 1 and 2 pixels per point, 10 dp are 10 pixels, hence 5 points.
float convertDpToPoint(float dp) { return screenScale() * dp / pixelsPerPoint(); }
float convertPointToDp(float points) { return pixelsPerPoint() * points / screenScale(); }
