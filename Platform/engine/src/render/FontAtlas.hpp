#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace engine::render {

/// Glyphs of one font file at one pixel size (and outline width), rasterised by FreeType into an
/// RGBA atlas texture whose every channel is the glyph's coverage (white, premultiplied).
class FontAtlas {
 public:
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the bitmap's top row
    int width = 0, height = 0;             // bitmap pixels (0 for blank glyphs)
    int left = 0, top = 0;                 // bitmap origin from the pen, y up
    float advance = 0;                     // pixels
  };

  /// The atlas of a font name at a pixel size; null when no font file loads. The name resolves to
  /// a file through the search paths, then under "fonts/", then to the default face (bold when the
  /// name says so).
  static FontAtlas* get(const std::string& fontName, int pixelSize, int outlinePixels);
  /// The font file a name resolves to ("" when none exists).
  static std::string resolveFontFile(const std::string& fontName);

  ~FontAtlas();
  /// Null when the face has no such glyph or the atlas is full.
  const Glyph* glyph(char32_t code);
  Texture2D* getTexture() const { return texture_; }
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }

 private:
  FontAtlas() = default;
  bool init(const std::string& file, int pixelSize, int outlinePixels);

  struct Face;
  std::unique_ptr<Face> face_;
  int outline_ = 0;
  Image* image_ = nullptr;
  Texture2D* texture_ = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<char32_t, bool> missing_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  float ascender_ = 0, descender_ = 0;
};

}  // namespace engine::render
