#include <zo/ui/ImageBlur.hpp>
#include <zo/ui/ScreenCapture.hpp>

#include <algorithm>
#include <limits>
#include <vector>

#include <zo/core/Logger.hpp>

#include <engine/CustomCommand.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/GLView.hpp>
#include <engine/Image.hpp>
#include <engine/RenderTexture.hpp>
#include <engine/Renderer.hpp>
#include <engine/Scene.hpp>
#include <engine/Scheduler.hpp>
#include <engine/Sprite.hpp>
#include <engine/Texture2D.hpp>

namespace zo {
namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// The one pending pixel capture's after-draw listener (null when none is pending), retained: an
// engine reset removes every listener, and a listener removed so is no longer pending.
engine::EventListenerCustom*& pendingCapture() {
  static engine::EventListenerCustom* listener = nullptr;
  if (listener && !listener->isRegistered()) {
    listener->release();
    listener = nullptr;
  }
  return listener;
}

// The whole frame buffer, its rows reversed into top-first order.
engine::Image* readFrame() {
  const engine::GLView* view = director()->getOpenGLView();
  if (!view) return nullptr;
  const int width = static_cast<int>(view->getFrameSize().width),
            height = static_cast<int>(view->getFrameSize().height);
  if (width <= 0 || height <= 0) return nullptr;
  const std::vector<std::uint8_t> bottomFirst = director()->getRenderer()->readPixels(0, 0, width, height);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> topFirst(bottomFirst.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * stride), stride,
                topFirst.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * stride));
  }
  auto* image = new engine::Image();
  image->initWithRawData(topFirst.data(), topFirst.size(), width, height, 8, false);
  return image;
}

}  // namespace

void captureScreenInPixels(const std::function<void(engine::Image*)>& callback) {
  if (pendingCapture()) {
    // Nothing in the game waits for this; a caller that did would hang without this line.
    core::Logger::getSystemLogger().warn("%s: a capture is pending; this one is dropped", __PRETTY_FUNCTION__);
    return;
  }
  auto* dispatcher = director()->getEventDispatcher();
  engine::EventListenerCustom* listener =
      dispatcher->addCustomEventListener(engine::EventDispatcher::EVENT_AFTER_DRAW, [callback](engine::EventCustom*) {
        const std::function<void(engine::Image*)> deliver = callback;  // this listener goes away now
        engine::EventListenerCustom* self = pendingCapture();
        pendingCapture() = nullptr;
        if (self) {
          director()->getEventDispatcher()->removeEventListener(self);
          self->autorelease();  // not inside its own call
        }
        // Read inside the renderer's pass, after everything else it draws.
        engine::Image* image = nullptr;
        engine::CustomCommand command;
        command.init(std::numeric_limits<float>::max());
        command.func = [&image] { image = readFrame(); };
        engine::Renderer* renderer = director()->getRenderer();
        renderer->addCommand(&command);
        renderer->render();
        if (!image) return;
        director()->getScheduler()->runOnEngineThread([deliver, image] {
          deliver(image);
          image->release();
        });
      });
  listener->retain();
  pendingCapture() = listener;
}

engine::Image* captureScreenInPoints(float scale) {
  const engine::Size win = director()->getWinSize();
  const int width = static_cast<int>(win.width * scale), height = static_cast<int>(win.height * scale);
  engine::Scene* scene = director()->getRunningScene();
  if (width <= 0 || height <= 0 || !scene) return nullptr;
  engine::RenderTexture* target = engine::RenderTexture::create(
      width, height, engine::RenderTexture::PixelFormat::RGBA8888, engine::RenderTexture::DEPTH24_STENCIL8);
  if (!target) return nullptr;
  target->setKeepMatrix(true);
  target->begin();
  scene->visit();
  target->end();
  director()->getRenderer()->render();
  engine::Image* image = target->newImage(true);
  if (image) image->autorelease();
  return image;
}

engine::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes) {
  engine::Image* image = captureScreenInPoints(scale);
  const auto pixels =
      static_cast<std::size_t>(std::max(0.0f, director()->getContentScaleFactor() * static_cast<float>(radius)));
  const auto times = static_cast<std::size_t>(std::max(0, passes));
  return createSpriteFromImage(image, [pixels, times](engine::Image* i) { image::tentBlur1D(i, pixels, times); });
}

engine::Sprite* createSpriteFromImage(engine::Image* image, const std::function<void(engine::Image*)>& processor) {
  if (!image) return nullptr;
  if (processor) processor(image);
  auto* texture = new engine::Texture2D();
  engine::Sprite* sprite = texture->initWithImage(image) ? engine::Sprite::createWithTexture(texture) : nullptr;
  texture->release();
  return sprite;
}

}  // namespace zo
