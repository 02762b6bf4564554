#pragma once

#include <string>
#include <vector>

#include <engine/Color4B.hpp>
#include <engine/Node.hpp>
#include <engine/TextAlignment.hpp>

namespace engine {

/// Text with deterministic metrics: each code point is 0.6 x the font size wide, each line
/// 1.2 x the font size high; it is drawn with the font's real glyphs (FreeType) over the laid-out
/// lines, aligned within the content size, with its shadow and outline. The content size is the
/// dimensions where they are set (a 0 side follows the text) and the measured text otherwise.
/// With wrapping on and a width set, lines break at spaces (or anywhere, with line break
/// without space). The shrink overflow uses the largest size, in 0.5-point steps up to the set
/// size, at which the text fits the dimensions (getRenderingFontSize), or 0.5 when none does.
/// A font size that is not a positive finite number lays out no lines.
class Label : public Node {
 public:
  enum class Overflow { NONE = 0, CLAMP = 1, SHRINK = 2, RESIZE_HEIGHT = 3 };
  static constexpr int DEFAULT_OUTLINE_SIZE = 1;

  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  bool init() override;

  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  /// A TTF path or a system font name.
  virtual void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  bool isTTF() const;
  virtual void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setSystemFontName(const std::string& name) { setFontName(name); }
  void setSystemFontSize(float size) { setFontSize(size); }
  /// The size the text is laid out at (smaller than the font size when shrunk).
  float getRenderingFontSize() const { return renderingFontSize_; }

  virtual void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  virtual void enableOutline(const Color4B& color, int size = DEFAULT_OUTLINE_SIZE);
  virtual void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                            int blurRadius = 0);
  virtual void disableEffect();
  bool isOutlineEnabled() const { return outlineSize_ > 0; }
  int getOutlineSize() const { return outlineSize_; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  bool isShadowEnabled() const { return shadowEnabled_; }
  const Color4B& getShadowColor() const { return shadowColor_; }
  const Size& getShadowOffset() const { return shadowOffset_; }
  int getShadowBlurRadius() const { return shadowBlur_; }

  virtual void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHeight(float height) { setDimensions(dimensions_.width, height); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { hAlignment_ = h; }
  void setVerticalAlignment(TextVAlignment v) { vAlignment_ = v; }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  virtual void setOverflow(Overflow overflow);
  Overflow getOverflow() const { return overflow_; }
  virtual void enableWrap(bool enable);
  bool isWrapEnabled() const { return wrap_; }
  virtual void setLineBreakWithoutSpace(bool enable);
  bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }

  /// The laid-out lines.
  const std::vector<std::string>& getLines() const { return lines_; }
  int getStringNumLines() const { return static_cast<int>(lines_.size()); }
  std::string getDescription() const override;
  void draw() override;

  /// Width of `text` at `size` under the engine's metrics.
  static float measureWidth(const std::string& text, float size);

 protected:
  void layout();
  std::vector<std::string> breakLines(float size) const;

  std::string text_;
  std::string fontName_;
  float fontSize_ = 12;
  float renderingFontSize_ = 12;
  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_;
  int outlineSize_ = 0;
  bool shadowEnabled_ = false;
  Color4B shadowColor_ = Color4B::BLACK;
  Size shadowOffset_;
  int shadowBlur_ = 0;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  Overflow overflow_ = Overflow::NONE;
  bool wrap_ = true;
  bool breakWithoutSpace_ = false;
  std::vector<std::string> lines_;
};

}  // namespace engine
