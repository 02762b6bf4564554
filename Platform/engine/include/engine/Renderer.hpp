#pragma once

#include <cstdint>
#include <vector>

#include <engine/Color4F.hpp>

namespace engine {

class CustomCommand;

/// Runs queued custom commands in global-z order. Headless: the frame buffer holds the clear
/// colour everywhere; `readPixels` answers it with the rows bottom first, as GL does.
class Renderer {
 public:
  /// Queues a command for the next render (the caller keeps it alive until then).
  void addCommand(CustomCommand* command);
  /// Runs and forgets the queued commands (a command may queue more and render again).
  void render();
  std::size_t getQueuedCount() const { return queue_.size(); }
  int getRenderCount() const { return renders_; }

  void setClearColor(const Color4F& color) { clearColor_ = color; }
  const Color4F& getClearColor() const { return clearColor_; }
  /// RGBA bytes of the frame buffer region, bottom row first.
  std::vector<std::uint8_t> readPixels(int x, int y, int width, int height) const;
  void clearQueue() { queue_.clear(); }

 private:
  std::vector<CustomCommand*> queue_;
  Color4F clearColor_{0, 0, 0, 1};
  int renders_ = 0;
};

}  // namespace engine
