#pragma once

#include <string>

#include <engine/Color4B.hpp>
#include <engine/TextAlignment.hpp>
#include <engine/Widget.hpp>

namespace engine {

class Label;

/// A text widget over an inner label. Its content size follows the label, or is the text area
/// once one is set.
class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;

  virtual void setString(const std::string& text);
  const std::string& getString() const;
  virtual void setFontName(const std::string& name);
  const std::string& getFontName() const;
  virtual void setFontSize(float size);
  float getFontSize() const;
  virtual void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  virtual void setTextAreaSize(const Size& size);
  Size getTextAreaSize() const;
  void setTextHorizontalAlignment(TextHAlignment alignment);
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  TextVAlignment getTextVerticalAlignment() const;
  void setTouchScaleChangeEnabled(bool enabled) { touchScaleChange_ = enabled; }
  bool isTouchScaleChangeEnabled() const { return touchScaleChange_; }
  virtual void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                            int blurRadius = 0);
  virtual void enableOutline(const Color4B& color, int size = 1);
  virtual void disableEffect();
  /// The inner label (its overflow, wrap and line break are set on it).
  Label* getVirtualRenderer() const { return label_; }
  void ignoreContentAdaptWithSize(bool ignore) override;
  /// Without content adaptation the label is laid out in the widget's size.
  void setContentSize(const Size& size) override;
  std::string getDescription() const override;

 protected:
  void initRenderer() override;
  void adaptRenderers() override;
  Size getVirtualRendererSize() const override;
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;
  void updateSize();

  Label* label_ = nullptr;
  bool touchScaleChange_ = false;
};

}  // namespace engine
