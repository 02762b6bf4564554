/*
 * Shows text in a widget by passing text, font, colour, alignment and effects on to an inner
 * Label. The widget's main own task is size, steered by ignoreSize_: when set, the widget takes
 * the label's size, otherwise the label is fitted to the widget's. Setters that change the
 * measured text end in updateSize to keep the two in step.
 */
#include <engine/Text.hpp>

#include <engine/Create.hpp>
#include <engine/Label.hpp>

namespace engine {

Text* Text::create() { return createDefault<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
  return createWithInit<Text>([&](Text* t) {
    if (!t->init()) return false;
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    t->setString(text);
    return true;
  });
}

bool Text::init() { return Widget::init(); }

// The text and font setters use label_ unchecked, so this must run before them. setContentSize,
// ignoreContentAdaptWithSize and adaptRenderers accept a null label_ and can be called earlier.
void Text::initRenderer() {
  label_ = Label::create();
  addProtectedChild(label_, -1, -1);
}

void Text::updateSize() {
  if (ignoreSize_) {
    setContentSize(label_->getContentSize());
  } else {
    label_->setDimensions(getContentSize().width, getContentSize().height);
  }
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  updateSize();
}
const std::string& Text::getString() const { return label_->getString(); }
void Text::setFontName(const std::string& name) {
  label_->setFontName(name);
  updateSize();
}
const std::string& Text::getFontName() const { return label_->getFontName(); }
void Text::setFontSize(float size) {
  label_->setFontSize(size);
  updateSize();
}
float Text::getFontSize() const { return label_->getFontSize(); }
void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }
const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
  label_->setDimensions(size.width, size.height);
  // Turns ignoreSize_ off before the size is set, so later changes of text or font keep this area
  // instead of resizing the widget to the label.
  ignoreContentAdaptWithSize(false);
  setContentSize(size);
}

Size Text::getTextAreaSize() const { return label_->getDimensions(); }
void Text::setTextHorizontalAlignment(TextHAlignment a) { label_->setHorizontalAlignment(a); }
void Text::setTextVerticalAlignment(TextVAlignment a) { label_->setVerticalAlignment(a); }
TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  label_->enableShadow(color, offset, blurRadius);
}
void Text::enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }
void Text::disableEffect() { label_->disableEffect(); }

void Text::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // With ignoreSize_ set the label keeps its own dimensions, and the size given here lasts until
  // the next updateSize replaces it.
  if (label_ && !ignoreSize_) label_->setDimensions(size.width, size.height);
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  if (!label_) return;
  if (ignore) {
    // The fixed dimensions are zeroed before the label's size is read, so the widget does not take
    // over the old box. Switching to false changes no size here; the next updateSize or
    // setContentSize passes the widget's size to the label.
    label_->setDimensions(0, 0);
    Widget::setContentSize(label_->getContentSize());
  }
}

void Text::adaptRenderers() {
  // Places the label at the middle of the widget, so this has to run again after the size changes.
  if (label_) label_->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
}

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

Widget* Text::createCloneInstance() { return Text::create(); }

void Text::copySpecialProperties(Widget* model) {
  auto* other = dynamic_cast<Text*>(model);
  // A model of another widget type is ignored and leaves this text unchanged.
  if (!other) return;
  setFontName(other->getFontName());
  setFontSize(other->getFontSize());
  setTextColor(other->getTextColor());
  setString(other->getString());
  setTouchScaleChangeEnabled(other->touchScaleChange_);
}

std::string Text::getDescription() const { return "<Text | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace engine
