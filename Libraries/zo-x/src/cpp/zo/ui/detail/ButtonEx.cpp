#include <zo/ui/DialogComponent.hpp>
#include <zo/ui/Scale9SpriteWithHsv.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <climits>

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>
#include <engine/ScaleTo.hpp>
#include <engine/TargetedAction.hpp>
#include <engine/Touch.hpp>

namespace zo::detail {
namespace {

constexpr int kContainerZOrder = INT_MIN;
constexpr int kRendererZOrder = -2;
constexpr int kRendererTag = -1;

}  // namespace

ButtonEx* ButtonEx::create() { return engine::createDefault<ButtonEx>(); }

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureResType type) {
  return engine::createWithInit<ButtonEx>([&](ButtonEx* b) {
    if (!b->init(normal, pressed, disabled, type)) return false;
    b->setScale9Enabled(true);
    return true;
  });
}

void ButtonEx::initRenderer() {
  // The engine's title label, moved into the container below.
  createTitleRenderer();
  engine::Label* title = titleRenderer_;
  title->retain();
  removeProtectedChild(title, true);

  auto* normal = Scale9SpriteWithHsv::create();
  auto* pressed = Scale9SpriteWithHsv::create();
  auto* disabled = Scale9SpriteWithHsv::create();
  buttonNormalRenderer_ = normal;
  buttonClickedRenderer_ = pressed;
  buttonDisabledRenderer_ = disabled;
  for (auto* r : {normal, pressed, disabled}) r->setRenderingType(engine::Scale9Sprite::RenderingType::SIMPLE);

  container_ = engine::Widget::create();
  container_->setPositionType(PositionType::PERCENT);
  container_->setPositionPercent(engine::Vec2(0.5f, 0.5f));
  container_->setSizeType(SizeType::PERCENT);
  container_->setSizePercent(engine::Vec2(1, 1));
  container_->ignoreContentAdaptWithSize(false);
  container_->setSwallowTouches(false);
  container_->setPropagateTouchEvents(true);
  container_->setFocusEnabled(false);
  container_->updateSizeAndPosition(getContentSize());
  addProtectedChild(container_, kContainerZOrder);

  for (auto* r : {normal, pressed, disabled}) container_->addProtectedChild(r, kRendererZOrder, kRendererTag);
  container_->addProtectedChild(title, TITLE_RENDERER_Z, kRendererTag);
  title->release();

  zoomNode_ = engine::Node::create();
  zoomNode_->setVisible(false);
  zoomNode_->addComponent(ui::DialogComponent::create());
  container_->addProtectedChild(zoomNode_);
}

Scale9SpriteWithHsv* ButtonEx::getRendererNormal() const {
  return static_cast<Scale9SpriteWithHsv*>(buttonNormalRenderer_);
}
Scale9SpriteWithHsv* ButtonEx::getRendererClicked() const {
  return static_cast<Scale9SpriteWithHsv*>(buttonClickedRenderer_);
}
Scale9SpriteWithHsv* ButtonEx::getRendererDisabled() const {
  return static_cast<Scale9SpriteWithHsv*>(buttonDisabledRenderer_);
}

void ButtonEx::hideRenderers() {
  for (auto* r : {buttonNormalRenderer_, buttonClickedRenderer_, buttonDisabledRenderer_}) r->setVisible(false);
}

void ButtonEx::zoomTo(float scale, bool animated) {
  zoomNode_->stopAllActions();
  if (animated) {
    zoomNode_->runAction(engine::TargetedAction::create(container_, engine::ScaleTo::create(zoomingDuration_, scale)));
  } else {
    container_->setScale(scale);
  }
}

void ButtonEx::onPressStateChangedToNormal() {
  if (!container_) return;
  hideRenderers();
  if (normalTextureLoaded_) {
    getRendererNormal()->setVisible(true);
    getRendererNormal()->setSaturation(saturation_);
  }
  zoomTo(1.0f, pressedActionEnabled_);
}

void ButtonEx::onPressStateChangedToPressed() {
  if (!container_) return;
  hideRenderers();
  if (pressedTextureLoaded_) {
    getRendererClicked()->setVisible(true);
  } else if (normalTextureLoaded_) {
    getRendererNormal()->setVisible(true);
    getRendererNormal()->setSaturation(saturation_);
  }
  zoomTo(1.0f + zoomScale_, pressedActionEnabled_);
}

void ButtonEx::onPressStateChangedToDisabled() {
  if (!container_) return;
  hideRenderers();
  if (disabledTextureLoaded_) {
    getRendererDisabled()->setVisible(true);
  } else if (normalTextureLoaded_) {
    getRendererNormal()->setVisible(true);
    getRendererNormal()->setSaturation(0.0f);
  }
  zoomTo(1.0f, false);
}

void ButtonEx::updateTexture() {
  if (normalTextureAdaptDirty_ && bright_ && brightStyle_ == BrightStyle::NORMAL) onPressStateChangedToNormal();
  if (pressedTextureAdaptDirty_ && bright_ && brightStyle_ == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
  if (disabledTextureAdaptDirty_ && !bright_) onPressStateChangedToDisabled();
}

void ButtonEx::adaptRenderers() {
  updateTexture();
  Button::adaptRenderers();
}

void ButtonEx::pressedStateBrightness(float value) { getRendererClicked()->setBrightness(value); }

void ButtonEx::setSaturation(float value) {
  if (value == saturation_) return;
  saturation_ = value;
  if (bright_) getRendererNormal()->setSaturation(value);
  getRendererClicked()->setSaturation(value);
}

void ButtonEx::setBrightness(float value) {
  if (value == brightness_) return;
  brightness_ = value;
  getRendererNormal()->setBrightness(value);
  getRendererClicked()->setBrightness(value);
}

void ButtonEx::setTouchCallback(TouchEventType type, const TouchCallback& callback) {
  addTouchEventListener([this, type, callback](engine::Ref*, TouchEventType event) {
    if (event == type && callback) callback(currentTouch_, currentEvent_);
  });
}

void ButtonEx::setTouchBeganCallback(const TouchCallback& callback) {
  setTouchCallback(TouchEventType::BEGAN, callback);
}
void ButtonEx::setTouchMovedCallback(const TouchCallback& callback) {
  setTouchCallback(TouchEventType::MOVED, callback);
}
void ButtonEx::setTouchEndedCallback(const TouchCallback& callback) {
  setTouchCallback(TouchEventType::ENDED, callback);
}

const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
  static const auto* tester = new HitTester([](engine::Touch* touch, engine::Node* node) {
    if (!touch || !node) return false;
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = node->getContentSize();
    return p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
  });
  return *tester;
}

template <typename Handler>
auto ButtonEx::withCurrent(engine::Touch* touch, engine::Event* event, Handler handler) {
  ENGINE_ASSERT(currentTouch_ == nullptr && currentEvent_ == nullptr, "touch handlers of one button do not nest");
  // The handler may release the last reference to the button (a tap that closes its dialog).
  retain();
  engine::Touch* previousTouch = currentTouch_;
  engine::Event* previousEvent = currentEvent_;
  currentTouch_ = touch;
  currentEvent_ = event;
  struct Restore {
    ButtonEx* self;
    engine::Touch* touch;
    engine::Event* event;
    ~Restore() {
      self->currentTouch_ = touch;
      self->currentEvent_ = event;
      self->release();
    }
  } restore{this, previousTouch, previousEvent};
  return handler();
}

bool ButtonEx::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  return withCurrent(touch, event, [&] { return Button::onTouchBegan(touch, event); });
}

void ButtonEx::onTouchMoved(engine::Touch* touch, engine::Event* event) {
  if (touch && touch->getDelta() == engine::Vec2::ZERO) return;
  withCurrent(touch, event, [&] { Button::onTouchMoved(touch, event); });
}

void ButtonEx::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  withCurrent(touch, event, [&] { Button::onTouchEnded(touch, event); });
}

bool ButtonEx::hitTest(const engine::Vec2& worldPoint) const {
  return container_ ? container_->hitTest(worldPoint) : Button::hitTest(worldPoint);
}

void ButtonEx::addChild(engine::Node* child) { container_->addChild(child); }
void ButtonEx::addChild(engine::Node* child, int localZOrder) { container_->addChild(child, localZOrder); }
void ButtonEx::addChild(engine::Node* child, int localZOrder, int tag) {
  container_->addChild(child, localZOrder, tag);
}
void ButtonEx::addChild(engine::Node* child, int localZOrder, const std::string& name) {
  container_->addChild(child, localZOrder, name);
}
engine::Node* ButtonEx::getChildByTag(int tag) const { return container_->getChildByTag(tag); }
engine::Node* ButtonEx::getChildByName(const std::string& name) const { return container_->getChildByName(name); }
const std::vector<engine::Node*>& ButtonEx::getChildren() const { return container_->getChildren(); }
std::size_t ButtonEx::getChildrenCount() const { return container_->getChildrenCount(); }
void ButtonEx::removeChild(engine::Node* child, bool cleanup) { container_->removeChild(child, cleanup); }
void ButtonEx::removeAllChildren() { container_->removeAllChildren(); }
void ButtonEx::removeAllChildrenWithCleanup(bool cleanup) { container_->removeAllChildrenWithCleanup(cleanup); }
void ButtonEx::sortAllChildren() { container_->sortAllChildren(); }

void ButtonEx::reorderChild(engine::Node* child, int localZOrder) {
  if (child == container_) {
    Button::reorderChild(child, localZOrder);
  } else {
    container_->reorderChild(child, localZOrder);
  }
}

void ButtonEx::setCascadeColorEnabled(bool enabled) {
  Button::setCascadeColorEnabled(enabled);
  if (container_) container_->setCascadeColorEnabled(enabled);
}

void ButtonEx::setCascadeOpacityEnabled(bool enabled) {
  Button::setCascadeOpacityEnabled(enabled);
  if (container_) container_->setCascadeOpacityEnabled(enabled);
}

engine::Widget* ButtonEx::createCloneInstance() { return ButtonEx::create(); }

void ButtonEx::copySpecialProperties(engine::Widget* model) {
  auto* other = dynamic_cast<ButtonEx*>(model);
  if (!other) return;
  Button::copySpecialProperties(model);
  zoomingDuration_ = other->zoomingDuration_;
}

std::string ButtonEx::getDescription() const { return "zo::ButtonEx"; }

}  // namespace zo::detail
