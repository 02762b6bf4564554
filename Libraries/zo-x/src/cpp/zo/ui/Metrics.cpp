#include <zo/core/Logger.hpp>
#include <zo/core/Platform.hpp>
#include <zo/ui/Metrics.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>

#include <exception>

namespace zo::ui {

Metrics::Metrics(float pixel, float density, float ratio) : pixel_(pixel), density_(density), ratio_(ratio) {}

Metrics Metrics::fromPoint(float points) {
  const float density = getDensity();
  const float ratio = getPixelToPointRatio();
  return Metrics(points * ratio, density, ratio);
}

Metrics Metrics::fromPixel(float pixels) {
  const float density = getDensity();
  const float ratio = getPixelToPointRatio();
  return Metrics(pixels, density, ratio);
}

Metrics Metrics::fromDip(float dips) {
  const float density = getDensity();
  const float ratio = getPixelToPointRatio();
  return Metrics(dips * density, density, ratio);
}

float Metrics::toPoint() const { return pixel_ / ratio_; }

float Metrics::toPixel() const { return pixel_; }

float Metrics::toDip() const { return pixel_ / density_; }

float Metrics::getPixelToPointRatio() {
  auto* director = engine::Director::getInstance();
  auto* view = director->getOpenGLView();
  if (view == nullptr) {
    core::Logger::getSystemLogger().error("%s: no GL view, the ratio is 1", __PRETTY_FUNCTION__);
    return 1.0f;
  }
  const auto& frame = view->getFrameSize();
  const auto window = director->getWinSize();
  switch (view->getResolutionPolicy()) {
    case engine::ResolutionPolicy::FIXED_HEIGHT: return frame.height / window.height;
    case engine::ResolutionPolicy::FIXED_WIDTH: return frame.width / window.width;
    default:
      // The ratio is defined for the two fixed policies only.
      ENGINE_ASSERT(false, "a fixed-height or fixed-width resolution policy");
      return 1.0f;
  }
}

float Metrics::getDensity() {
  try {
    return core::Platform::getDensity();
  } catch (const std::exception& e) {
    // A bad reply must not stop what needs the metrics (a banner's creation); the density is
    // only ever used for dip conversions.
    core::Logger::getSystemLogger().error("%s: the density reply is not a number (%s), read as 1", __PRETTY_FUNCTION__,
                                          e.what());
    return 1.0f;
  }
}

}  // namespace zo::ui
