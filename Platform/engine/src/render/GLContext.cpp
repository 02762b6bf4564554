#include "GLContext.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace engine::render {
namespace {

std::string eglError(const char* what) {
  char text[96];
  std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
  return text;
}

}  // namespace

GLContext& GLContext::get() {
  static GLContext* context = new GLContext();  // never destroyed: the display outlives every user
  return *context;
}

bool GLContext::openDisplay() {
  if (display_) return true;
  if (displayFailed_) return false;
  displayFailed_ = true;
  // A surfaceless display renders into framebuffer objects only, without any window system.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    failure_ = "EGL lacks eglGetPlatformDisplayEXT";
    return false;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    failure_ = eglError("eglGetPlatformDisplayEXT(surfaceless)");
    return false;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    failure_ = eglError("eglInitialize");
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    failure_ = eglError("eglBindAPI(OpenGL ES)");
    return false;
  }
  // The display is never terminated: terminating unloads the driver, which the process may still
  // reference (and leak checkers then report the driver's own allocations).
  display_ = display;
  displayFailed_ = false;
  return true;
}

bool GLContext::start() {
  if (context_) return true;
  if (!openDisplay()) return false;
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // No config: the context draws into framebuffer objects only (EGL_KHR_no_config_context).
  EGLContext context = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    failure_ = eglError("eglCreateContext(OpenGL ES 2)");
    return false;
  }
  if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    failure_ = eglError("eglMakeCurrent(surfaceless)");
    eglDestroyContext(display_, context);
    return false;
  }
  context_ = context;
  ++generation_;
  failure_.clear();
  return true;
}

void GLContext::destroy() {
  if (!context_) return;
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  context_ = nullptr;
}

}  // namespace engine::render
