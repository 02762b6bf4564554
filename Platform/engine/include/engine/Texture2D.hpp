#pragma once

#include <string>

#include <engine/Ref.hpp>
#include <engine/Size.hpp>

namespace engine {

class Image;

/// A texture made from an image: its size (pixels, and points = pixels / the content scale
/// factor at load time) and the image it came from, which stays in memory so that the GL texture
/// can be made again after a lost context. The GL texture is made on first use while the renderer
/// draws, premultiplied by alpha unless the image already is; sampling is linear (the renderer
/// samples nearest where that reads the same texels, see setNearestSampling).
class Texture2D : public Ref {
 public:
  Texture2D() = default;
  ~Texture2D() override;
  bool initWithImage(Image* image);
  /// A texture without an image (a render target's): its GL storage starts empty.
  bool initWithSize(int pixelsWide, int pixelsHigh);

  /// The GL texture of the current context, made or uploaded again when needed (0 while the
  /// renderer records).
  unsigned int getName();
  /// The image changed: the next use uploads it again.
  void markImageChanged() { uploadPending_ = true; }
  /// Uploads now when drawing (after a lost context, so that the first frame does not wait).
  void reload();
  /// While drawing, with this texture bound: nearest sampling instead of linear. The renderer asks
  /// for it where every pixel centre falls on a texel centre (texels drawn one for one on whole
  /// pixels), where linear sampling reads that one texel too, and it costs the rasteriser less.
  void setNearestSampling(bool nearest);
  /// Every texture is premultiplied on the GPU.
  bool hasPremultipliedAlpha() const { return true; }

  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  const Size& getContentSize() const { return contentSize_; }
  Image* getImage() const { return image_; }
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

 private:
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  Size contentSize_;
  Image* image_ = nullptr;
  std::string path_;
  unsigned int name_ = 0;
  unsigned int generation_ = 0;
  bool uploadPending_ = false;
  bool nearest_ = false;  // the GL texture's sampling
};

}  // namespace engine
