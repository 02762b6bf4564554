#pragma once

#include <string>
#include <vector>

#include <engine/Color4F.hpp>
#include <engine/Node.hpp>

namespace engine {

class Image;
class Texture2D;

/// An off-screen target: a framebuffer object of its size in pixels. What is visited between
/// `begin` and `end` draws into it when the renderer next renders. Without keep-matrix it has its
/// own projection (one point per pixel over the content scale factor); with keep-matrix it keeps
/// the projection in force at `begin`, so the whole window is drawn scaled into the target.
/// While the renderer records, its pixels are its clear colour.
class RenderTexture : public Node {
 public:
  enum class PixelFormat { RGBA8888 };
  static constexpr unsigned int DEPTH24_STENCIL8 = 0x88F0;

  static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                               unsigned int depthStencilFormat = 0);
  ~RenderTexture() override;
  bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned int depthStencilFormat);

  void setKeepMatrix(bool keep);
  bool isKeepMatrix() const { return keepMatrix_; }
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  /// Inside begin/end: clears the target when rendered; outside: begins, clears and ends.
  void clear(float r, float g, float b, float a);
  void end();
  /// A new image (the caller owns one reference) of the target as last rendered, top row first
  /// when flipped, else bottom row first as GL reads.
  Image* newImage(bool flipImage = true);

  int getPixelWidth() const { return width_; }
  int getPixelHeight() const { return height_; }
  unsigned int getDepthStencilFormat() const { return depthStencil_; }
  /// The colour texture (its rows bottom first, as GL keeps them).
  Texture2D* getTexture() const { return texture_; }

 private:
  unsigned int framebuffer();

  int width_ = 0;
  int height_ = 0;
  unsigned int depthStencil_ = 0;
  bool keepMatrix_ = false;
  bool begun_ = false;
  Color4F clear_{0, 0, 0, 0};
  Texture2D* texture_ = nullptr;
  unsigned int framebuffer_ = 0;
  unsigned int generation_ = 0;
};

}  // namespace engine
