#pragma once

#include <string>

namespace engine::render {

/// The process's OpenGL ES 2 context, made through EGL on a surfaceless display (no window: the
/// screen is a framebuffer object of the renderer). The display is opened once and kept for the
/// life of the process; a context can be destroyed and made again, as when a device loses it.
/// Engine thread only.
class GLContext {
 public:
  static GLContext& get();

  /// Makes a context current when none is; false (with `failure()`) when EGL is unusable. A
  /// display that failed once is not tried again.
  bool start();
  /// Destroys the current context: every GL object made in it is gone.
  void destroy();
  bool isCurrent() const { return context_ != nullptr; }
  /// Counts the contexts made: a GL object made under another generation no longer exists.
  unsigned int generation() const { return generation_; }
  const std::string& failure() const { return failure_; }

 private:
  GLContext() = default;
  bool openDisplay();

  void* display_ = nullptr;
  void* context_ = nullptr;
  bool displayFailed_ = false;
  unsigned int generation_ = 0;
  std::string failure_;
};

}  // namespace engine::render
