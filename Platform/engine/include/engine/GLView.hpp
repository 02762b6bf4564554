#pragma once

#include <string>
#include <vector>

#include <engine/GLContextAttrs.hpp>
#include <engine/Rect.hpp>
#include <engine/Ref.hpp>
#include <engine/ResolutionPolicy.hpp>

namespace engine {

/// The window the game draws into: its frame in pixels and the design resolution in points.
/// Headless: it only holds sizes; what was asked of it is recorded for tests.
class GLView : public Ref {
 public:
  /// A view with the default frame size (960 x 640 pixels unless `setDefaultFrameSize` changed it).
  static GLView* create(const std::string& viewName);
  static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f);

  /// Recorded for the view that is made next (the application asks before launching).
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();
  static bool wereGLContextAttrsSet();
  /// The names of every view made since the last reset, in order.
  static const std::vector<std::string>& getCreatedViewNames();
  /// The frame size of views made from now on (the runner's or a test's screen).
  static void setDefaultFrameSize(const Size& pixels);
  static Size getDefaultFrameSize();
  /// Forgets the records and the context attributes; the default frame size returns to 960 x 640.
  static void resetRecords();

  const std::string& getViewName() const { return viewName_; }

  /// The frame in pixels.
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }

  /// The window in points (what the director answers as its window size).
  const Size& getWindowSize() const { return windowSize_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  /// Pixels per point along each axis.
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  bool isOpenGLReady() const { return true; }
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

 private:
  GLView(const std::string& viewName, const Size& frame);
  void updateDesignResolution();

  std::string viewName_;
  Size frameSize_;
  Size designSize_;
  Size windowSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  bool ended_ = false;
};

}  // namespace engine
