/*
 * Gives a node a texture that can be drawn into, by redirecting renderer submissions between begin
 * and end to a framebuffer wrapped around that texture. The framebuffer is made lazily, the first
 * time it is asked for while the renderer draws, and again after the GL context has been replaced.
 * When the renderer only records, the framebuffer is 0 and the last clear colour stands in for the
 * contents. A begin pushes a target and a transform on the renderer, so each one needs its end.
 */
#include <engine/RenderTexture.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/Image.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>
#include <engine/Texture2D.hpp>

#include "render/GL.hpp"
#include "render/GLContext.hpp"

namespace engine {
namespace {

// A framebuffer name means something only in the context generation that made it; a later context
// may give the same number to another object.
bool current(unsigned int generation) {
  return generation == render::GLContext::get().generation() && render::GLContext::get().isCurrent();
}

Renderer* renderer() { return Director::getInstance()->getRenderer(); }

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, unsigned int depthStencilFormat) {
  return createWithInit<RenderTexture>(
      [&](RenderTexture* r) { return r->initWithWidthAndHeight(width, height, format, depthStencilFormat); });
}

RenderTexture::~RenderTexture() {
  // Under another context generation the name is left alone, because deleting it could hit an
  // unrelated framebuffer.
  if (framebuffer_ && current(generation_)) {
    const GLuint name = framebuffer_;
    glDeleteFramebuffers(1, &name);
  }
  safeRelease(texture_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat, unsigned int depthStencilFormat) {
  ENGINE_ASSERT(width > 0 && height > 0, "render texture size");
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  depthStencil_ = depthStencilFormat;
  texture_ = new Texture2D();
  if (!texture_->initWithSize(width, height)) return false;
  setContentSize(texture_->getContentSize());
  return Node::init();
}

// Returns 0 while recording, which newImage takes to mean that there are no pixels to read.
unsigned int RenderTexture::framebuffer() {
  if (!renderer()->isDrawing()) return 0;
  if (!framebuffer_ || !current(generation_)) {
    // Clipping uses the scissor box only: no depth or stencil buffer is needed for drawing.
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    // An earlier name is overwritten, not deleted: it belonged to a context generation that is
    // gone.
    framebuffer_ = name;
    generation_ = render::GLContext::get().generation();
    GLint previous = 0;
    // The binding is put back afterwards, so asking for the framebuffer does not redirect whatever
    // is being drawn.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    // A new target starts transparent.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
  return framebuffer_;
}

void RenderTexture::setKeepMatrix(bool keep) { keepMatrix_ = keep; }

void RenderTexture::begin() {
  Renderer::Target target;
  target.framebuffer = framebuffer();
  target.width = width_;
  target.height = height_;
  if (keepMatrix_) {
    target.projection = renderer()->getProjection();
  } else {
    const Size points = getContentSize();
    target.projection = Mat4();
    // Maps points to the range -1 to 1: with a content width of 200, x = 0 gives -1, x = 100 gives
    // 0 and x = 200 gives 1.
    target.projection.at(0, 0) = 2.0f / points.width;
    target.projection.at(1, 1) = 2.0f / points.height;
    target.projection.at(2, 2) = -1.0f / 1024.0f;
    target.projection.at(0, 3) = -1.0f;
    target.projection.at(1, 3) = -1.0f;
  }
  renderer()->beginTarget(target);
  // What is visited inside is placed in the target's own space.
  renderer()->pushTransform(AffineTransform::IDENTITY);
  begun_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  // A clear outside begin and end opens the target for itself. The inner call finds begun_ set, so
  // it recurses only once.
  if (!begun_) {
    begin();
    clear(r, g, b, a);
    end();
    return;
  }
  clear_ = Color4F(r, g, b, a);
  renderer()->clearTarget(clear_);
}

void RenderTexture::end() {
  // An end without a begin must not pop a transform or projection that belongs to someone else.
  if (!begun_) return;
  begun_ = false;
  renderer()->popTransform();
  renderer()->endTarget();
}

// Reads what has already been rendered; commands still queued for this target do not show. The
// caller owns the returned image.
Image* RenderTexture::newImage(bool flipImage) {
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height_));
  if (const GLuint fb = framebuffer()) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (flipImage) {
      // GL returns the bottom row first. Each row is swapped with its mirror, and the middle row
      // of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3.
      for (int row = 0; row < height_ / 2; ++row) {
        std::swap_ranges(
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * stride),
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row + 1) * stride),
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - row) * stride));
      }
    }
  } else {
    // Recording: the target holds its clear colour.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = channel(clear_.r);
      pixels[i + 1] = channel(clear_.g);
      pixels[i + 2] = channel(clear_.b);
      pixels[i + 3] = channel(clear_.a);
    }
  }
  auto* image = new Image();
  image->initWithRawData(pixels.data(), pixels.size(), width_, height_, 8, false);
  return image;
}

}  // namespace engine
