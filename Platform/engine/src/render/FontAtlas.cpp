/*
 * Turns font names into glyph atlases and draws glyphs into them on demand. get resolves the name
 * to a file, then finds or builds the atlas for that file, pixel size and outline width. glyph
 * renders a character with FreeType on first use, packs it into the shared image and remembers
 * where it lies. Failures are remembered too, so a bad font or character costs one attempt. The
 * caches here are plain statics and take no lock.
 */
#include "FontAtlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <engine/FileUtils.hpp>
#include <engine/Image.hpp>
#include <engine/Log.hpp>
#include <engine/Texture2D.hpp>

namespace engine::render {
namespace {

constexpr int kAtlasSize = 512;
// Debian's fonts-dejavu-core: the last resort when the package's fonts/ folder is not searched.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDefaultFace = "DejaVuSans.ttf";
constexpr const char* kDefaultBoldFace = "DejaVuSans-Bold.ttf";

FT_Library library() {
  // Runs once; if FreeType does not start, the null is kept and every init returns false.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

using Key = std::tuple<std::string, int, int>;

std::map<Key, std::unique_ptr<FontAtlas>>& atlases() {
  static auto* map = new std::map<Key, std::unique_ptr<FontAtlas>>();
  return *map;
}

// The bytes of font files, shared by the faces made from them.
std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>>& fontFiles() {
  static auto* files = new std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>>();
  return *files;
}

// Font names resolved under one search state (root, search paths, resolution orders), so that a
// label does not look for its font file through the search paths at every draw. Another search
// state forgets them.
struct ResolvedFonts {
  std::string root;
  std::vector<std::string> paths, orders;
  std::unordered_map<std::string, std::string> files;
};

// Unresolved names are cached as empty strings too. The reference stays valid until a call finds
// that the search state has changed and clears the map.
const std::string& resolvedFontFile(const std::string& fontName) {
  static auto* resolved = new ResolvedFonts();
  const auto* utils = FileUtils::getInstance();
  if (resolved->root != utils->getDefaultResourceRootPath() || resolved->paths != utils->getSearchPaths() ||
      resolved->orders != utils->getSearchResolutionsOrder()) {
    resolved->root = utils->getDefaultResourceRootPath();
    resolved->paths = utils->getSearchPaths();
    resolved->orders = utils->getSearchResolutionsOrder();
    resolved->files.clear();
  }
  auto it = resolved->files.find(fontName);
  if (it == resolved->files.end()) it = resolved->files.emplace(fontName, FontAtlas::resolveFontFile(fontName)).first;
  return it->second;
}

bool isFontFile(const std::string& path) {
  auto ends = [&](const char* ext) {
    const std::string e = ext;
    if (path.size() < e.size()) return false;
    // Compares from the end and lowers only the path's characters, so "Title.TTF" matches but the
    // extensions passed in must be lower case.
    return std::equal(e.rbegin(), e.rend(), path.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return ends(".ttf") || ends(".otf") || ends(".ttc");
}

}  // namespace

struct FontAtlas::Face {
  std::shared_ptr<std::vector<std::uint8_t>> bytes;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  // The body runs before the members are destroyed, so FreeType closes the face while bytes still
  // exists.
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
  }
};

std::string FontAtlas::resolveFontFile(const std::string& fontName) {
  auto* files = FileUtils::getInstance();
  if (!fontName.empty() && isFontFile(fontName)) {
    const std::string direct = files->fullPathForFilename(fontName);
    if (!direct.empty()) return direct;
    // With no slash, npos + 1 wraps to 0 and the whole name is kept. "ui/Title.ttf" is tried as
    // given and then as "fonts/Title.ttf".
    const std::string base = fontName.substr(fontName.find_last_of('/') + 1);
    const std::string inFonts = files->fullPathForFilename("fonts/" + base);
    if (!inFonts.empty()) return inFonts;
  }
  // Names without a font extension come straight here: "Arial" gives the regular default face and
  // "Arial Bold" the bold one.
  const bool bold = fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
  const std::string face = bold ? kDefaultBoldFace : kDefaultFace;
  const std::string packaged = files->fullPathForFilename("fonts/" + face);
  if (!packaged.empty()) return packaged;
  const std::string system = std::string(kSystemFontDir) + face;
  return files->isFileExist(system) ? system : std::string();
}

FontAtlas* FontAtlas::get(const std::string& fontName, int pixelSize, int outlinePixels) {
  const std::string& file = resolvedFontFile(fontName);
  if (file.empty() || pixelSize <= 0) return nullptr;
  // Keyed by the resolved file, so names that lead to the same file share an atlas.
  Key key{file, pixelSize, std::max(0, outlinePixels)};
  auto& map = atlases();
  auto it = map.find(key);
  if (it != map.end()) return it->second.get();
  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  if (!atlas->init(file, pixelSize, std::max(0, outlinePixels))) atlas.reset();
  if (!atlas) logWithPriority(LogPriority::Error, kLogTag, "FontAtlas: the font %s does not load", file.c_str());
  // A failed atlas is stored as null, so it is neither loaded nor logged again. Entries are never
  // erased, so the returned pointer stays valid.
  return map.emplace(key, std::move(atlas)).first->second.get();
}

FontAtlas::~FontAtlas() {
  safeRelease(texture_);
  safeRelease(image_);
}

bool FontAtlas::init(const std::string& file, int pixelSize, int outlinePixels) {
  if (!library()) return false;
  auto& shared = fontFiles()[file];
  if (!shared) {
    const auto data = FileUtils::getInstance()->getDataFromFile(file);
    if (data.empty()) return false;
    shared = std::make_shared<std::vector<std::uint8_t>>(data.begin(), data.end());
  }
  face_ = std::make_unique<Face>();
  // FreeType reads from this buffer without copying it, so the face must share ownership of the
  // bytes.
  face_->bytes = shared;
  if (FT_New_Memory_Face(library(), shared->data(), static_cast<FT_Long>(shared->size()), 0, &face_->face) != 0) {
    face_->face = nullptr;
    return false;
  }
  if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  outline_ = outlinePixels;
  if (outline_ > 0) {
    if (FT_Stroker_New(library(), &face_->stroker) != 0) return false;
    // The radius is in 1/64 pixel: an outline of 2 pixels is passed as 128.
    FT_Stroker_Set(face_->stroker, outline_ * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  }
  // Metrics are in 1/64 pixel as well: 1216 becomes 19.0. The descender is normally negative.
  ascender_ = static_cast<float>(face_->face->size->metrics.ascender) / 64.0f;
  descender_ = static_cast<float>(face_->face->size->metrics.descender) / 64.0f;
  std::vector<std::uint8_t> blank(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  image_ = new Image();
  image_->initWithRawData(blank.data(), blank.size(), kAtlasSize, kAtlasSize, 8, true);
  texture_ = new Texture2D();
  return texture_->initWithImage(image_);
}

const FontAtlas::Glyph* FontAtlas::glyph(char32_t code) {
  if (auto it = glyphs_.find(code); it != glyphs_.end()) return &it->second;
  if (missing_.count(code)) return nullptr;
  FT_Face face = face_->face;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
    missing_[code] = true;
    return nullptr;
  }
  FT_Glyph g = nullptr;
  if (FT_Get_Glyph(face->glyph, &g) != 0) {
    missing_[code] = true;
    return nullptr;
  }
  // Replaces g with its outer border and frees the old shape, so the bitmap covers the letter
  // grown by the outline width.
  if (outline_ > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE) FT_Glyph_StrokeBorder(&g, face_->stroker, false, true);
  Glyph out;
  // Taken from the face's slot and not from the stroked g, so an outline does not widen the
  // spacing.
  out.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  // On success g becomes the bitmap glyph and the old one is freed; on failure g is unchanged.
  // Either way one FT_Done_Glyph remains to be called, and a glyph without pixels is still stored
  // with its advance.
  if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(g);
    const int w = static_cast<int>(bitmap->bitmap.width), h = static_cast<int>(bitmap->bitmap.rows);
    out.left = bitmap->left;
    out.top = bitmap->top;
    if (w > 0 && h > 0) {
      // Shelves, one pixel apart so that linear sampling never reads a neighbour.
      if (penX_ + w + 1 > kAtlasSize) {
        // Starts a new shelf below the tallest glyph of this one. With penX_ at 500, a glyph 20
        // wide needs 521 columns; if penY_ is 1 and rowHeight_ 18, the next shelf starts at 20.
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
      }
      if (penY_ + h + 1 > kAtlasSize) {
        FT_Done_Glyph(g);
        logWithPriority(LogPriority::Warn, kLogTag, "FontAtlas: atlas full; glyph U+%04X is not drawn",
                        static_cast<unsigned>(code));
        // Only this character is given up; a lower glyph may still fit on the shelf.
        missing_[code] = true;
        return nullptr;
      }
      auto& pixels = image_->getData();
      for (int y = 0; y < h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width.
        const std::uint8_t* row = bitmap->bitmap.buffer + y * bitmap->bitmap.pitch;
        for (int x = 0; x < w; ++x) {
          std::uint8_t* p =
              pixels.data() +
              (static_cast<std::size_t>(penY_ + y) * kAtlasSize + static_cast<std::size_t>(penX_ + x)) * 4;
          // The same coverage in all four channels makes white with premultiplied alpha.
          p[0] = p[1] = p[2] = p[3] = row[x];
        }
      }
      out.width = w;
      out.height = h;
      // Texture coordinates are fractions of the atlas side: a glyph 10 wide at column 1 spans
      // 1/512 to 11/512.
      out.u0 = static_cast<float>(penX_) / kAtlasSize;
      out.v0 = static_cast<float>(penY_) / kAtlasSize;
      out.u1 = static_cast<float>(penX_ + w) / kAtlasSize;
      out.v1 = static_cast<float>(penY_ + h) / kAtlasSize;
      penX_ += w + 1;
      rowHeight_ = std::max(rowHeight_, h);
      // Comes after the pixels are written, so that the texture picks up the new glyph.
      texture_->markImageChanged();
    }
  }
  FT_Done_Glyph(g);
  // Elements of an unordered_map keep their address when it grows, so pointers returned earlier
  // stay valid.
  return &glyphs_.emplace(code, out).first->second;
}

}  // namespace engine::render
