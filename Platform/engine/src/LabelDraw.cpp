// Drawing of labels: the laid-out lines in the font's glyphs from FreeType atlases.
#include <engine/Label.hpp>

#include <algorithm>
#include <cmath>

#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/GLView.hpp>
#include <engine/Renderer.hpp>

#include "render/FontAtlas.hpp"
#include "render/Geometry.hpp"

namespace engine {
namespace {

// The layout's line height (Label.cpp), in font sizes.
constexpr float kLineHeightFactor = 1.2f;

// The code points of UTF-8 text (a malformed byte stands for U+FFFD), into `out`.
void decode(const std::string& text, std::u32string& out) {
  // The caller passes the same buffer for every line of the label, so the previous line's text has
  // to go first.
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes, and
    // 0xE2 >> 4 is 14, so three. A stray continuation byte such as 0x80 fits no pattern and gives
    // 0.
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad lead byte or a sequence cut short by the end of the text uses up one byte only.
    // Decoding resumes at the next byte, and the loop below never reads past the string.
    if (n == 0 || i + static_cast<std::size_t>(n) > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte, 0x0F for three bytes. E2 82 AC starts as
    // 2, becomes 0x82 and ends as 0x20AC.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
}

// Channels are scaled with 255 as one and rounded down: 200 tinted by 128 gives 100. The opacity
// goes into the alpha before premultiplied() is called, because the quads are blended with
// ALPHA_PREMULTIPLIED.
Color4B modulate(const Color4B& c, const Color3B& tint, std::uint8_t opacity) {
  const Color3B rgb(static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
                    static_cast<std::uint8_t>(c.b * tint.b / 255));
  return render::premultiplied(rgb, static_cast<std::uint8_t>(c.a * opacity / 255));
}

}  // namespace

void Label::draw() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (!renderer->isDrawing() || lines_.empty()) return;
  // The default program is picked on the first draw that gets this far; a state set earlier is
  // kept.
  if (!programState_) setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_LABEL));
  // Glyphs are rasterised at the frame's pixels per point, so text is as sharp as the screen.
  const GLView* view = Director::getInstance()->getOpenGLView();
  // The floor keeps the divisions by scale below away from zero. Without a view, one point is one
  // pixel.
  const float scale = view ? std::max(view->getScaleY(), 0.01f) : 1.0f;
  const float size = renderingFontSize_;
  const int pixels = static_cast<int>(std::lround(size * scale));
  render::FontAtlas* fill = render::FontAtlas::get(fontName_, pixels, 0);
  if (!fill) return;
  // A requested outline is at least one pixel wide: size 1 at scale 0.3 rounds to 0 and is raised
  // to 1.
  const int outlinePixels =
      outlineSize_ > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(outlineSize_) * scale))) : 0;
  // This can be null even when an outline is wanted; the label is then drawn as if it had none.
  render::FontAtlas* outline = outlinePixels > 0 ? render::FontAtlas::get(fontName_, pixels, outlinePixels) : nullptr;

  const Color3B tint = getDisplayedColor();
  const std::uint8_t opacity = getDisplayedOpacity();
  const Color4B fillColor = modulate(textColor_, tint, opacity);
  const Color4B outlineColor = modulate(outlineColor_, tint, opacity);
  // White as the tint leaves the shadow's own colour alone, so only the node's opacity affects it.
  const Color4B shadowColor = modulate(shadowColor_, Color3B(255, 255, 255), opacity);

  // Lines are 1.2 x the size apart and the font's box sits in the middle of each.
  const float lineHeight = kLineHeightFactor * size;
  // Atlas metrics are in pixels, and dividing by the scale brings them back to the label's points.
  const float ascender = fill->ascender() / scale, descender = fill->descender() / scale;
  const float total = lineHeight * static_cast<float>(lines_.size());
  const Size& box = getContentSize();
  // Here y grows upwards and the lines run down from `top`. Two lines of size 20 take 48, so in a
  // box 100 high CENTER gives 74, leaving 26 free above and below.
  float top = box.height;
  if (vAlignment_ == TextVAlignment::CENTER) top = (box.height + total) / 2;
  if (vAlignment_ == TextVAlignment::BOTTOM) top = total;

  // back: shadow then outline, behind the fill. The buffers keep their memory from draw to draw.
  static std::vector<Vertex> fillQuads, backQuads, shadowQuads;
  fillQuads.clear();
  backQuads.clear();
  shadowQuads.clear();
  auto addGlyph = [&](std::vector<Vertex>& out, const render::FontAtlas::Glyph& g, float penX, float baseline,
                      const Vec2& shift, const Color4B& color) {
    // A glyph without pixels, such as a space, adds no quad, but the caller still moves the pen
    // past it.
    if (g.width == 0) return;
    const float x0 = penX + static_cast<float>(g.left) / scale + shift.x;
    const float y1 = baseline + static_cast<float>(g.top) / scale + shift.y;
    const float x1 = x0 + static_cast<float>(g.width) / scale, y0 = y1 - static_cast<float>(g.height) / scale;
    out.push_back({x0, y0, color, g.u0, g.v1});
    out.push_back({x1, y0, color, g.u1, g.v1});
    out.push_back({x0, y1, color, g.u0, g.v0});
    out.push_back({x1, y1, color, g.u1, g.v0});
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    static std::u32string text;
    decode(lines_[i], text);
    // The width comes from the fill glyphs even when there is an outline, so turning the outline
    // on does not shift the line.
    float width = 0;
    for (char32_t c : text) {
      if (const auto* g = fill->glyph(c)) width += g->advance / scale;
    }
    float penX = 0;
    if (hAlignment_ == TextHAlignment::CENTER) penX = (box.width - width) / 2;
    if (hAlignment_ == TextHAlignment::RIGHT) penX = box.width - width;
    const float lineTop = top - lineHeight * static_cast<float>(i);
    // With a line height of 24, ascender 16 and descender -4, the font box is 20 high. That leaves
    // 2 above it, and the baseline lies 18 below the line's top.
    const float baseline = lineTop - (lineHeight - (ascender - descender)) / 2 - ascender;
    for (char32_t c : text) {
      const auto* g = fill->glyph(c);
      if (!g) continue;
      // With an outline the shadow is cast by the outlined shape, otherwise by the plain glyph.
      const auto* back = outline ? outline->glyph(c) : g;
      if (shadowEnabled_ && back)
        addGlyph(shadowQuads, *back, penX, baseline, Vec2(shadowOffset_.width, shadowOffset_.height), shadowColor);
      if (outline && back) addGlyph(backQuads, *back, penX, baseline, Vec2::ZERO, outlineColor);
      addGlyph(fillQuads, *g, penX, baseline, Vec2::ZERO, fillColor);
      penX += g->advance / scale;
    }
  }
  const AffineTransform& world = renderer->getTransform();
  auto submit = [&](render::FontAtlas* atlas, std::vector<Vertex>& quads) {
    if (quads.empty()) return;
    // The vertices are converted in place, so a buffer may be submitted only once per draw.
    render::toWorld(world, quads.data(), quads.size());
    renderer->drawQuads(atlas->getTexture(), programState_, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(),
                        quads.size() / 4);
  };
  if (outline) {
    // Shadow and outline glyphs share the outline atlas, so they go out in one call, the shadows
    // first and thus underneath.
    shadowQuads.insert(shadowQuads.end(), backQuads.begin(), backQuads.end());
    submit(outline, shadowQuads);
  } else {
    // Without an outline the shadows use the fill atlas and can lead the fill's own call.
    fillQuads.insert(fillQuads.begin(), shadowQuads.begin(), shadowQuads.end());
  }
  submit(fill, fillQuads);
}

}  // namespace engine
