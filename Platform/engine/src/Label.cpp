#include <engine/Label.hpp>

#include <algorithm>
#include <cmath>

#include <engine/Create.hpp>

namespace engine {
namespace {

constexpr float kAdvance = 0.6f;
constexpr float kLineHeight = 1.2f;

std::size_t codePoints(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Byte length of the code point starting at text[i].
std::size_t charLength(const std::string& text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

Label* Label::create() { return createDefault<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return createWithInit<Label>([&](Label* l) {
    if (!l->init()) return false;
    l->fontName_ = fontFile;
    l->fontSize_ = fontSize;
    l->dimensions_ = dimensions;
    l->hAlignment_ = h;
    l->vAlignment_ = v;
    l->text_ = text;
    l->layout();
    return true;
  });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return createWithTTF(text, font, fontSize, dimensions, h, v);
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  layout();
  return true;
}

float Label::measureWidth(const std::string& text, float size) {
  return static_cast<float>(codePoints(text)) * kAdvance * size;
}

void Label::setString(const std::string& text) {
  text_ = text;
  layout();
}

void Label::setFontName(const std::string& name) {
  fontName_ = name;
  layout();
}

bool Label::isTTF() const {
  const auto dot = fontName_.rfind('.');
  return dot != std::string::npos && (fontName_.substr(dot) == ".ttf" || fontName_.substr(dot) == ".otf");
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  layout();
}

void Label::enableOutline(const Color4B& color, int size) {
  outlineColor_ = color;
  outlineSize_ = size > 0 ? size : DEFAULT_OUTLINE_SIZE;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  shadowEnabled_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  shadowBlur_ = blurRadius;
}

void Label::disableEffect() {
  outlineSize_ = 0;
  shadowEnabled_ = false;
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlignment_ = h;
  vAlignment_ = v;
}

void Label::setOverflow(Overflow overflow) {
  overflow_ = overflow;
  layout();
}

void Label::enableWrap(bool enable) {
  wrap_ = enable;
  layout();
}

void Label::setLineBreakWithoutSpace(bool enable) {
  breakWithoutSpace_ = enable;
  layout();
}

std::vector<std::string> Label::breakLines(float size) const {
  std::vector<std::string> paragraphs;
  std::string current;
  for (char c : text_) {
    if (c == '\n') {
      paragraphs.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  paragraphs.push_back(current);
  const float width = dimensions_.width;
  if (!wrap_ || width <= 0) return paragraphs;

  // Code points per line; no line needs more than the whole text, so the count is capped there
  // (a tiny size or a huge width would not fit a size_t).
  const float fit = width / (kAdvance * size) + 1e-4f;
  const std::size_t perLine = !(fit >= 1)                              ? 1
                              : fit > static_cast<float>(text_.size()) ? text_.size() + 1
                                                                       : static_cast<std::size_t>(fit);
  std::vector<std::string> lines;
  for (const auto& paragraph : paragraphs) {
    if (codePoints(paragraph) <= perLine) {
      lines.push_back(paragraph);
      continue;
    }
    if (breakWithoutSpace_) {
      std::string line;
      std::size_t count = 0;
      for (std::size_t i = 0; i < paragraph.size();) {
        const std::size_t n = charLength(paragraph, i);
        if (count == perLine) {
          lines.push_back(line);
          line.clear();
          count = 0;
        }
        line += paragraph.substr(i, n);
        ++count;
        i += n;
      }
      lines.push_back(line);
      continue;
    }
    // Greedy by words; a word longer than a line stands alone.
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(start, end - start);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && codePoints(candidate) > perLine) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      start = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

void Label::layout() {
  auto measure = [&](float size, const std::vector<std::string>& lines) {
    float w = 0;
    for (const auto& l : lines) w = std::max(w, measureWidth(l, size));
    return Size(w, static_cast<float>(lines.size()) * kLineHeight * size);
  };
  renderingFontSize_ = fontSize_;
  auto setContent = [&](const Size& measured) {
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : measured.width,
                        dimensions_.height > 0 ? dimensions_.height : measured.height));
  };
  // A size that is not a positive number has no metrics: nothing is laid out.
  if (!(fontSize_ > 0) || !std::isfinite(fontSize_)) {
    lines_.clear();
    return setContent(Size::ZERO);
  }
  lines_ = breakLines(fontSize_);
  Size measured = measure(fontSize_, lines_);
  if (overflow_ == Overflow::SHRINK && (dimensions_.width > 0 || dimensions_.height > 0)) {
    auto fits = [&](double halfPoints) {
      const float size = static_cast<float>(halfPoints / 2);
      const Size s = measure(size, breakLines(size));
      return (dimensions_.width <= 0 || s.width <= dimensions_.width + 1e-3f) &&
             (dimensions_.height <= 0 || s.height <= dimensions_.height + 1e-3f);
    };
    // Sizes on the 0.5-point grid at or below the set size, counted in half points; the largest
    // that fits, or 0.5 when none above it does. A smaller size never needs more room, so the
    // search halves the range at each step and ends after a bounded number of steps at any size.
    double fitting = 1;
    double tooLarge = std::floor(static_cast<double>(fontSize_) * 2);
    if (tooLarge > 1 && fits(tooLarge)) {
      fitting = tooLarge;
    } else {
      while (tooLarge - fitting > 1) {
        const double middle = std::floor(fitting / 2 + tooLarge / 2);
        if (middle <= fitting || middle >= tooLarge) break;
        (fits(middle) ? fitting : tooLarge) = middle;
      }
    }
    const float size = static_cast<float>(fitting / 2);
    if (size < fontSize_) {
      renderingFontSize_ = size;
      lines_ = breakLines(renderingFontSize_);
      measured = measure(renderingFontSize_, lines_);
    }
  }
  setContent(measured);
}

std::string Label::getDescription() const {
  return "<Label | Tag = " + std::to_string(getTag()) + ", Label = '" + text_ + "'>";
}

}  // namespace engine
