#include <engine/GLView.hpp>

#include <algorithm>
#include <new>

#include <engine/Log.hpp>

namespace engine {
namespace {

constexpr Size kStandardFrame{960.0f, 640.0f};

struct Records {
  GLContextAttrs attrs;
  bool attrsSet = false;
  std::vector<std::string> names;
  Size defaultFrame = kStandardFrame;
};

Records& records() {
  static Records* r = new Records();
  return *r;
}

}  // namespace

GLView::GLView(const std::string& viewName, const Size& frame) : viewName_(viewName), frameSize_(frame) {
  records().names.push_back(viewName);
  updateDesignResolution();
}

GLView* GLView::create(const std::string& viewName) {
  auto* view = new (std::nothrow) GLView(viewName, records().defaultFrame);
  if (view) view->autorelease();
  return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
  auto* view = new (std::nothrow) GLView(viewName, rect.size * frameZoomFactor);
  if (view) view->autorelease();
  return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
  records().attrs = attrs;
  records().attrsSet = true;
}

GLContextAttrs GLView::getGLContextAttrs() { return records().attrs; }
bool GLView::wereGLContextAttrsSet() { return records().attrsSet; }
const std::vector<std::string>& GLView::getCreatedViewNames() { return records().names; }
void GLView::setDefaultFrameSize(const Size& pixels) { records().defaultFrame = pixels; }
Size GLView::getDefaultFrameSize() { return records().defaultFrame; }

void GLView::resetRecords() {
  records().attrs = GLContextAttrs();
  records().attrsSet = false;
  records().names.clear();
  records().defaultFrame = kStandardFrame;
}

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  ENGINE_ASSERT(width > 0 && height > 0, "design resolution must be positive");
  if (width <= 0 || height <= 0) return;
  designSize_ = Size(width, height);
  policy_ = policy;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  if (policy_ == ResolutionPolicy::UNKNOWN || designSize_.width <= 0 || designSize_.height <= 0) {
    windowSize_ = frameSize_;
    scaleX_ = scaleY_ = 1.0f;
    return;
  }
  const float sx = frameSize_.width / designSize_.width;
  const float sy = frameSize_.height / designSize_.height;
  windowSize_ = designSize_;
  switch (policy_) {
    case ResolutionPolicy::EXACT_FIT:
      scaleX_ = sx;
      scaleY_ = sy;
      break;
    case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(sx, sy); break;
    case ResolutionPolicy::FIXED_HEIGHT:
      scaleX_ = scaleY_ = sy;
      windowSize_ = Size(frameSize_.width / sy, designSize_.height);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      scaleX_ = scaleY_ = sx;
      windowSize_ = Size(designSize_.width, frameSize_.height / sx);
      break;
    case ResolutionPolicy::UNKNOWN: break;
  }
}

Size GLView::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::NO_BORDER) return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  return windowSize_;
}

Vec2 GLView::getVisibleOrigin() const {
  if (policy_ == ResolutionPolicy::NO_BORDER) {
    const Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
  }
  return Vec2::ZERO;
}

}  // namespace engine
