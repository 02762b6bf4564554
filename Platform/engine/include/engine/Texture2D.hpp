#pragma once

#include <string>

#include <engine/Ref.hpp>
#include <engine/Size.hpp>

namespace engine {

class Image;

/// A texture made from an image. Headless: it keeps its size (pixels, and points = pixels /
/// the content scale factor at load time) and the image it came from.
class Texture2D : public Ref {
 public:
  Texture2D() = default;
  ~Texture2D() override;
  bool initWithImage(Image* image);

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
};

}  // namespace engine
