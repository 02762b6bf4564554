#include <engine/Image.hpp>

#include <png.h>

#include <cstring>

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>
#include <engine/ProtectedTexture.hpp>

namespace engine {

bool Image::initWithImageFile(const std::string& path) {
  const auto bytes = FileUtils::getInstance()->getDataFromFile(path);
  if (bytes.empty()) return false;
  return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
  if (!data || length == 0) return false;
  if (ProtectedTexture::isContainer(data, length)) {
    auto png = ProtectedTexture::decode(data, length);
    return png && initWithImageData(png->data(), png->size());
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) return false;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  premultiplied_ = false;
  data_ = std::move(pixels);
  return true;
}

bool Image::initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height, int bitsPerComponent,
                            bool premultipliedAlpha) {
  ENGINE_ASSERT(bitsPerComponent == 8, "8 bits per component only");
  const std::size_t needed =
      static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0) * 4;
  if (bitsPerComponent != 8 || width <= 0 || height <= 0 || !data || length < needed) return false;
  width_ = width;
  height_ = height;
  premultiplied_ = premultipliedAlpha;
  data_.assign(data, data + needed);
  return true;
}

bool Image::saveToFile(const std::string& path) const {
  if (data_.empty()) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, data_.data(), 0, nullptr) != 0;
}

}  // namespace engine
