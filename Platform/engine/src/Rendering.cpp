/*
 * Runs queued draw callbacks in z order and provides an off-screen target that records its calls
 * and remembers a clear colour. No pixels are rasterised here: both readPixels and newImage build
 * their bytes by repeating a stored clear colour, converted from floats to 8-bit RGBA. The render
 * texture's begin, clear, end and newImage calls append their names to one shared log in call
 * order.
 */
#include <engine/CustomCommand.hpp>
#include <engine/Image.hpp>
#include <engine/RenderTexture.hpp>
#include <engine/Renderer.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Log.hpp>

namespace engine {

void Renderer::addCommand(CustomCommand* command) {
  if (command) queue_.push_back(command);
}

void Renderer::render() {
  ++renders_;
  // Swapping the queue out first means a command added from inside a callback waits for the next
  // render and cannot invalidate this loop.
  std::vector<CustomCommand*> work;
  work.swap(queue_);
  // A stable sort keeps commands of equal z order in the order they were added.
  std::stable_sort(work.begin(), work.end(),
                   [](const CustomCommand* a, const CustomCommand* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
  for (CustomCommand* c : work) {
    if (c->func) c->func();
  }
}

std::vector<std::uint8_t> Renderer::readPixels(int x, int y, int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  // Clamping comes before the cast because converting an out-of-range float to an integer is
  // undefined; adding 0.5 rounds, so 0.5 becomes 128.
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const std::uint8_t px[4] = {channel(clearColor_.r), channel(clearColor_.g), channel(clearColor_.b), channel(clearColor_.a)};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) std::copy(px, px + 4, out.begin() + static_cast<std::ptrdiff_t>(i));
  return out;
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, unsigned int depthStencilFormat) {
  return createWithInit<RenderTexture>(
      [&](RenderTexture* r) { return r->initWithWidthAndHeight(width, height, format, depthStencilFormat); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat, unsigned int depthStencilFormat) {
  ENGINE_ASSERT(width > 0 && height > 0, "render texture size");
  // Still refuses an empty size where the assertion does not stop execution.
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  depthStencil_ = depthStencilFormat;
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  return Node::init();
}

void RenderTexture::setKeepMatrix(bool keep) { keepMatrix_ = keep; }

void RenderTexture::begin() { calls_.push_back("begin"); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  clear_ = Color4F(r, g, b, a);
  calls_.push_back("clear");
}

void RenderTexture::end() { calls_.push_back("end"); }

Image* RenderTexture::newImage(bool) {
  calls_.push_back("newImage");
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = channel(clear_.r);
    pixels[i + 1] = channel(clear_.g);
    pixels[i + 2] = channel(clear_.b);
    pixels[i + 3] = channel(clear_.a);
  }
  // The image is returned as made by new, so releasing it falls to the caller.
  auto* image = new Image();
  image->initWithRawData(pixels.data(), pixels.size(), width_, height_, 8, false);
  return image;
}

}  // namespace engine
