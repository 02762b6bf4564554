#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

/// Pixels in memory: RGBA, 8 bits per channel, the top row first.
class Image : public Ref {
 public:
  Image() = default;

  /// Decodes a PNG file or a protected texture container; false when it does not decode.
  bool initWithImageFile(const std::string& path);
  /// Decodes PNG bytes (or a protected container); false when they do not decode.
  bool initWithImageData(const std::uint8_t* data, std::size_t length);
  /// Takes raw RGBA8888 pixels; `bitsPerComponent` must be 8.
  bool initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height, int bitsPerComponent,
                       bool premultipliedAlpha = false);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const std::vector<std::uint8_t>& getData() const { return data_; }
  std::vector<std::uint8_t>& getData() { return data_; }
  std::size_t getDataLen() const { return data_.size(); }
  bool hasPremultipliedAlpha() const { return premultiplied_; }
  int getBitPerPixel() const { return 32; }
  /// Writes a PNG file (for tests and debugging).
  bool saveToFile(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = false;
  std::vector<std::uint8_t> data_;
};

}  // namespace engine
