/*
 * Shows a widget through three renderers, for the normal, pressed and disabled looks, plus a title
 * label. Loading a texture stores its name and type, hands the frame to the matching renderer,
 * marks that renderer for adaptation and reapplies the press state. The press-state methods choose
 * the visible renderer and set or animate the scale, falling back on the normal renderer when a
 * state has no texture of its own. Sizing is deferred: changes set dirty flags, and
 * adaptRenderers() later places and sizes the marked renderers.
 */
#include <engine/Button.hpp>

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

namespace engine {
namespace {
constexpr float kZoomDuration = 0.05f;
// Marks the zoom actions started here, so that a new press state can stop an earlier zoom by tag
// and leave other actions on the node running.
constexpr int kZoomActionTag = 0x5A00;
}  // namespace

Button* Button::create() { return createDefault<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  return createWithInit<Button>([&](Button* b) { return b->init(normal, pressed, disabled, type); });
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
  if (!init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return true;
}

void Button::initRenderer() {
  buttonNormalRenderer_ = Scale9Sprite::create();
  buttonClickedRenderer_ = Scale9Sprite::create();
  buttonDisabledRenderer_ = Scale9Sprite::create();
  for (auto* r : {buttonNormalRenderer_, buttonClickedRenderer_, buttonDisabledRenderer_}) {
    r->setRenderingType(Scale9Sprite::RenderingType::SIMPLE);
  }
  addProtectedChild(buttonNormalRenderer_, NORMAL_RENDERER_Z, -1);
  addProtectedChild(buttonClickedRenderer_, PRESSED_RENDERER_Z, -1);
  addProtectedChild(buttonDisabledRenderer_, DISABLED_RENDERER_Z, -1);
  createTitleRenderer();
}

void Button::createTitleRenderer() {
  titleRenderer_ = Label::create();
  titleRenderer_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  addProtectedChild(titleRenderer_, TITLE_RENDERER_Z, -1);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTexture(Scale9Sprite* renderer, const std::string& name, TextureResType type) {
  // An empty name leaves the renderer's present frame in place.
  if (!renderer || name.empty()) return;
  if (type == TextureResType::PLIST) {
    renderer->setSpriteFrame(name);
  } else if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
    auto* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    // The loaded flags are worked out from the renderer's frame name, so a frame made from a plain
    // image needs a name to count as loaded.
    frame->setName(name);
    renderer->setSpriteFrame(frame);
  }
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  normalFileName_ = name;
  normalTexType_ = type;
  loadTexture(buttonNormalRenderer_, name, type);
  normalTextureLoaded_ = buttonNormalRenderer_ && buttonNormalRenderer_->getSpriteFrame() != nullptr &&
                         !buttonNormalRenderer_->getSpriteFrameName().empty();
  // Has to be read after loadTexture() and before updateContentSizeFromTexture(), which copies it
  // to the widget. The pressed and disabled textures have no say in the widget's size.
  normalTextureSize_ = buttonNormalRenderer_ ? buttonNormalRenderer_->getOriginalSize() : Size::ZERO;
  normalTextureAdaptDirty_ = true;
  updateContentSizeFromTexture();
  applyPressState();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  clickedFileName_ = name;
  pressedTexType_ = type;
  loadTexture(buttonClickedRenderer_, name, type);
  pressedTextureLoaded_ = buttonClickedRenderer_ && !buttonClickedRenderer_->getSpriteFrameName().empty();
  pressedTextureAdaptDirty_ = true;
  // A new texture can change which renderer should be visible, for example when the pressed look
  // is loaded during a press.
  applyPressState();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  disabledFileName_ = name;
  disabledTexType_ = type;
  loadTexture(buttonDisabledRenderer_, name, type);
  disabledTextureLoaded_ = buttonDisabledRenderer_ && !buttonDisabledRenderer_->getSpriteFrameName().empty();
  disabledTextureAdaptDirty_ = true;
  applyPressState();
}

void Button::updateContentSizeFromTexture() {
  if (ignoreSize_) setContentSize(normalTextureSize_);
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
  Widget::ignoreContentAdaptWithSize(ignore);
  // Turning the flag on takes over the normal texture's size at once.
  if (ignore) setContentSize(normalTextureSize_);
}

void Button::setScale9Enabled(bool enabled) {
  // This return also protects prevIgnoreSize_: a second enable would otherwise save the false that
  // the first one set.
  if (enabled == scale9Enabled_) return;
  scale9Enabled_ = enabled;
  const auto type = enabled ? Scale9Sprite::RenderingType::SLICE : Scale9Sprite::RenderingType::SIMPLE;
  for (auto* r : {buttonNormalRenderer_, buttonClickedRenderer_, buttonDisabledRenderer_}) {
    if (r) r->setRenderingType(type);
  }
  if (enabled) {
    // Slicing stretches to the widget's own size, so following the texture size is switched off
    // and the earlier setting saved. A button that had ignoreSize_ true gets it back when slicing
    // is disabled, and returns to the texture size.
    const bool ignoreBefore = ignoreSize_;
    ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = ignoreBefore;
  } else {
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = disabledTextureAdaptDirty_ = true;
}

void Button::setCapInsets(const Rect& insets) {
  capInsets_ = insets;
  for (auto* r : {buttonNormalRenderer_, buttonClickedRenderer_, buttonDisabledRenderer_}) {
    if (r) r->setCapInsets(insets);
  }
}

void Button::setTitleText(const std::string& text) {
  // setTitleLabel() accepts null, so the title setters do nothing without a label and the getters
  // return an empty or default value.
  if (titleRenderer_) titleRenderer_->setString(text);
}
std::string Button::getTitleText() const { return titleRenderer_ ? titleRenderer_->getString() : ""; }
void Button::setTitleFontName(const std::string& name) {
  if (titleRenderer_) titleRenderer_->setFontName(name);
}
std::string Button::getTitleFontName() const { return titleRenderer_ ? titleRenderer_->getFontName() : ""; }
void Button::setTitleFontSize(float size) {
  if (titleRenderer_) titleRenderer_->setFontSize(size);
}
float Button::getTitleFontSize() const { return titleRenderer_ ? titleRenderer_->getFontSize() : 0; }
void Button::setTitleColor(const Color3B& color) {
  if (titleRenderer_) titleRenderer_->setTextColor(Color4B(color, 255));
}
Color3B Button::getTitleColor() const { return titleRenderer_ ? titleRenderer_->getTextColor().rgb() : Color3B(); }

void Button::setTitleLabel(Label* label) {
  // Without this check, passing the current label would take it off its parent with cleanup before
  // it is used again.
  if (label == titleRenderer_) return;
  if (titleRenderer_ && titleRenderer_->getParent()) titleRenderer_->removeFromParentAndCleanup(true);
  titleRenderer_ = label;
  // A label that already has a parent stays there, so a title can live inside another child.
  if (label && !label->getParent()) addProtectedChild(label, TITLE_RENDERER_Z, -1);
}

void Button::setTitleAlignment(int h, int v) {
  if (titleRenderer_) titleRenderer_->setAlignment(static_cast<TextHAlignment>(h), static_cast<TextVAlignment>(v));
}

void Button::onPressStateChangedToNormal() {
  // The three renderers are created together, so testing one covers the others.
  if (!buttonNormalRenderer_) return;
  buttonNormalRenderer_->setVisible(true);
  buttonClickedRenderer_->setVisible(false);
  buttonDisabledRenderer_->setVisible(false);
  // Undoes the GRAY state that the disabled look may have left on this renderer.
  buttonNormalRenderer_->setState(Scale9Sprite::State::NORMAL);
  for (Node* n : {static_cast<Node*>(buttonNormalRenderer_), static_cast<Node*>(titleRenderer_)}) {
    if (!n) continue;
    n->stopActionByTag(kZoomActionTag);
    if (pressedActionEnabled_) {
      auto* zoom = ScaleTo::create(kZoomDuration, 1.0f);
      zoom->setTag(kZoomActionTag);
      n->runAction(zoom);
    } else {
      n->setScale(1.0f);
    }
  }
}

void Button::onPressStateChangedToPressed() {
  if (!buttonNormalRenderer_) return;
  // Without a pressed texture the normal renderer stays visible, and the press is shown by scale
  // instead.
  Scale9Sprite* shown = pressedTextureLoaded_ ? buttonClickedRenderer_ : buttonNormalRenderer_;
  buttonNormalRenderer_->setVisible(shown == buttonNormalRenderer_);
  buttonClickedRenderer_->setVisible(shown == buttonClickedRenderer_);
  buttonDisabledRenderer_->setVisible(false);
  for (Node* n : {static_cast<Node*>(shown), static_cast<Node*>(titleRenderer_)}) {
    if (!n) continue;
    n->stopActionByTag(kZoomActionTag);
    if (pressedActionEnabled_) {
      // The target is measured from a scale of 1: a zoomScale_ of 0.1 zooms the shown renderer and
      // the title to 1.1.
      auto* zoom = ScaleTo::create(kZoomDuration, 1.0f + zoomScale_);
      zoom->setTag(kZoomActionTag);
      n->runAction(zoom);
    } else if (!pressedTextureLoaded_) {
      // With the animation off, the scale jumps at once, and a button that has a pressed texture
      // is not scaled here.
      n->setScale(1.0f + zoomScale_);
    }
  }
}

void Button::onPressStateChangedToDisabled() {
  if (!buttonNormalRenderer_) return;
  const bool own = disabledTextureLoaded_;
  buttonNormalRenderer_->setVisible(!own);
  buttonClickedRenderer_->setVisible(false);
  buttonDisabledRenderer_->setVisible(own);
  // With no disabled texture, the normal one stands in, greyed.
  if (!own) buttonNormalRenderer_->setState(Scale9Sprite::State::GRAY);
  for (Node* n : {static_cast<Node*>(buttonNormalRenderer_), static_cast<Node*>(buttonClickedRenderer_),
                  static_cast<Node*>(titleRenderer_)}) {
    if (!n) continue;
    n->stopActionByTag(kZoomActionTag);
    // Reset without animation, so that a button disabled in mid-press does not stay enlarged.
    n->setScale(1.0f);
  }
}

void Button::adaptRenderers() {
  const Size size = getContentSize();
  const Vec2 middle(size.width / 2, size.height / 2);
  auto adapt = [&](Scale9Sprite* r, bool& dirty) {
    // Renderers not marked dirty keep their place and size, which makes repeated calls cheap.
    if (!r || !dirty) return;
    dirty = false;
    r->setPosition(middle);
    if (scale9Enabled_) {
      // For a widget of 200 by 80 and a texture of 60 by 30, a sliced renderer is stretched to 200
      // by 80; otherwise it stays 60 by 30. Both are placed at (100, 40).
      r->setPreferredSize(size);
    } else {
      const Size original = r->getOriginalSize();
      r->setPreferredSize(original);
    }
  };
  adapt(buttonNormalRenderer_, normalTextureAdaptDirty_);
  adapt(buttonClickedRenderer_, pressedTextureAdaptDirty_);
  adapt(buttonDisabledRenderer_, disabledTextureAdaptDirty_);
  // Centred wherever the title lives (a subclass may move it into a child of its own size).
  if (titleRenderer_) titleRenderer_->setPosition(middle);
}

void Button::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // The renderers follow the new size at the next adaptation.
  normalTextureAdaptDirty_ = pressedTextureAdaptDirty_ = disabledTextureAdaptDirty_ = true;
}

Widget* Button::createCloneInstance() { return Button::create(); }

void Button::copySpecialProperties(Widget* model) {
  auto* other = dynamic_cast<Button*>(model);
  if (!other) return;
  // Comes before the textures because it can change ignoreSize_, which loadTextureNormal() reads
  // to decide whether the widget takes the texture's size.
  setScale9Enabled(other->scale9Enabled_);
  loadTextureNormal(other->normalFileName_, other->normalTexType_);
  loadTexturePressed(other->clickedFileName_, other->pressedTexType_);
  loadTextureDisabled(other->disabledFileName_, other->disabledTexType_);
  setCapInsets(other->capInsets_);
  setTitleText(other->getTitleText());
  setTitleFontName(other->getTitleFontName());
  setTitleFontSize(other->getTitleFontSize());
  setTitleColor(other->getTitleColor());
  setPressedActionEnabled(other->pressedActionEnabled_);
  setZoomScale(other->zoomScale_);
}

std::string Button::getDescription() const { return "<Button | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace engine
