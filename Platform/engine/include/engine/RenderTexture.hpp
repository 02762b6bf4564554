#pragma once

#include <string>
#include <vector>

#include <engine/Color4F.hpp>
#include <engine/Node.hpp>

namespace engine {

class Image;

/// An off-screen target, recorded. Its pixels are its clear colour (nothing is drawn).
class RenderTexture : public Node {
 public:
  enum class PixelFormat { RGBA8888 };
  static constexpr unsigned int DEPTH24_STENCIL8 = 0x88F0;

  static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                               unsigned int depthStencilFormat = 0);
  bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned int depthStencilFormat);

  void setKeepMatrix(bool keep);
  bool isKeepMatrix() const { return keepMatrix_; }
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void clear(float r, float g, float b, float a);
  void end();
  /// A new image (the caller owns one reference) of the target, top row first when flipped.
  Image* newImage(bool flipImage = true);

  int getPixelWidth() const { return width_; }
  int getPixelHeight() const { return height_; }
  unsigned int getDepthStencilFormat() const { return depthStencil_; }
  /// What was asked of it, in order: "begin", "clear", "visit", "end", "newImage".
  const std::vector<std::string>& getCallLog() const { return calls_; }
  void recordVisit() { calls_.push_back("visit"); }

 private:
  int width_ = 0;
  int height_ = 0;
  unsigned int depthStencil_ = 0;
  bool keepMatrix_ = false;
  Color4F clear_{0, 0, 0, 0};
  std::vector<std::string> calls_;
};

}  // namespace engine
