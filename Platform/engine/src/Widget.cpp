/*
 * Gives a scene node touch handling, press states and sizes or positions relative to its parent.
 * The event dispatcher calls the onTouch methods through a listener that exists while touch is
 * enabled; they update the highlight first and then call the user's callbacks. Highlight and
 * brightness changes end in the onPressStateChanged hooks. A new content size is passed down by
 * layoutChildren to child widgets that use percentages.
 */
#include <engine/Widget.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Touch.hpp>

namespace engine {
namespace {

// Keeps the widget alive while its callbacks run (a callback may remove it).
struct Keep {
  explicit Keep(Ref* r) : ref(r) { ref->retain(); }
  ~Keep() { ref->release(); }
  Ref* ref;
};

}  // namespace

Widget* Widget::create() { return createDefault<Widget>(); }

Widget::Widget() = default;

Widget::~Widget() { safeRelease(touchListener_); }

bool Widget::init() {
  if (!Node::init()) return false;
  // Runs before the calls below, which fire a press-state hook and ask for the renderer's size.
  initRenderer();
  setBright(true);
  ignoreContentAdaptWithSize(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    // The widget holds its own reference, so touchListener_ stays usable for later changes and for
    // removal; the destructor or disabling touch gives it back.
    touchListener_->retain();
    // setSwallowTouches may have been called while no listener existed, so the stored choice is
    // applied here.
    touchListener_->setSwallowTouches(swallowTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else if (touchListener_) {
    dispatcher->removeEventListener(touchListener_);
    safeRelease(touchListener_);
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (bright_) {
    // Going dark leaves brightStyle_ as it was, often NORMAL. Without this reset setBrightStyle
    // would see no change and return, and the disabled look would remain.
    brightStyle_ = BrightStyle::NONE;
    setBrightStyle(BrightStyle::NORMAL);
  } else {
    onPressStateChangedToDisabled();
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  if (brightStyle_ == style) return;
  brightStyle_ = style;
  switch (style) {
    case BrightStyle::NORMAL: onPressStateChangedToNormal(); break;
    case BrightStyle::HIGHLIGHT: onPressStateChangedToPressed(); break;
    case BrightStyle::NONE: break;
  }
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  applyPressState();
}

void Widget::applyPressState() {
  if (bright_) {
    setBrightStyle(highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
  } else {
    onPressStateChangedToDisabled();
  }
}

// Either way the size goes through setContentSize, which also stores it in customSize_ and lays
// out the children again.
void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  setContentSize(ignore ? getVirtualRendererSize() : customSize_);
}

bool Widget::ancestorsVisible() const { return isVisibleInTree(); }

bool Widget::hitTest(const Vec2& worldPoint) const {
  const Vec2 p = convertToNodeSpace(worldPoint);
  const Size& s = getContentSize();
  // All four edges count as inside, so a point on a border shared by two widgets hits both.
  return p.x >= 0 && p.x <= s.width && p.y >= 0 && p.y <= s.height;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // Returning false leaves the touch unclaimed, before any state changes or callback runs.
  if (!isVisibleInTree() || !enabled_ || !touchEnabled_ || !hitTest(touch->getLocation())) return false;
  Keep keep(this);
  touchBeganPosition_ = touch->getLocation();
  setHighlighted(true);
  if (touchCallback_) touchCallback_(this, TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  Keep keep(this);
  touchMovePosition_ = touch->getLocation();
  // The highlight follows the finger: sliding out clears it and sliding back in sets it again.
  // onTouchEnded relies on this to tell a click from a cancel.
  setHighlighted(hitTest(touchMovePosition_));
  if (touchCallback_) touchCallback_(this, TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  Keep keep(this);
  touchEndPosition_ = touch->getLocation();
  // Saved before the highlight is cleared, since it decides the outcome. It reflects the last
  // began or moved event, not the end position: a finger that slid out before lifting gives
  // CANCELED and no click, and so does a highlight dropped by pause.
  const bool wasHighlighted = highlighted_;
  setHighlighted(false);
  if (wasHighlighted) {
    if (touchCallback_) touchCallback_(this, TouchEventType::ENDED);
    if (clickCallback_) clickCallback_(this);
  } else if (touchCallback_) {
    touchCallback_(this, TouchEventType::CANCELED);
  }
}

void Widget::onTouchCancelled(Touch*, Event*) {
  Keep keep(this);
  setHighlighted(false);
  if (touchCallback_) touchCallback_(this, TouchEventType::CANCELED);
}

void Widget::setPositionPercent(const Vec2& percent) {
  positionPercent_ = percent;
  // Without a parent the percentage is only stored; onEnter applies it later.
  if (positionType_ == PositionType::PERCENT && parent_) updateSizeAndPosition(parent_->getContentSize());
}

void Widget::setSizePercent(const Vec2& percent) {
  sizePercent_ = percent;
  if (sizeType_ == SizeType::PERCENT && parent_) updateSizeAndPosition(parent_->getContentSize());
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
  if (sizeType_ == SizeType::PERCENT) {
    // Percentages are fractions, with 1 for the full parent: a 200x100 parent and (0.5, 0.25) give
    // 100x25. If ignoreSize_ is set, setContentSize still ends with the renderer's size.
    setContentSize(Size(parentSize.width * sizePercent_.x, parentSize.height * sizePercent_.y));
  }
  if (positionType_ == PositionType::PERCENT) {
    Node::setPosition(Vec2(parentSize.width * positionPercent_.x, parentSize.height * positionPercent_.y));
  }
}

void Widget::layoutChildren() {
  // Both lists are walked, and plain nodes or widgets with absolute settings are skipped. A child
  // resized here lays out its own children in turn through setContentSize.
  for (auto* list : {&children_, &protectedChildren_}) {
    for (Node* child : *list) {
      if (auto* w = dynamic_cast<Widget*>(child)) {
        if (w->positionType_ == PositionType::PERCENT || w->sizeType_ == SizeType::PERCENT) {
          w->updateSizeAndPosition(getContentSize());
        }
      }
    }
  }
}

void Widget::setContentSize(const Size& size) {
  // Keeps the requested size even when the renderer's size wins. Asking for 100x50 with an 80x20
  // renderer gives a content size of 80x20, and ignoreContentAdaptWithSize(false) then brings back
  // 100x50.
  customSize_ = size;
  // A plain widget's renderer size is its content size: set it first, then let the renderer rule.
  Node::setContentSize(size);
  if (ignoreSize_) Node::setContentSize(getVirtualRendererSize());
  layoutChildren();
}

void Widget::onEnter() {
  // Catches up with percentages set before there was a parent, and with parent sizes this widget
  // was not told about.
  if (parent_) updateSizeAndPosition(parent_->getContentSize());
  Node::onEnter();
}

void Widget::pause() {
  Node::pause();
  // A touch this widget claimed will not end here (its listener is paused): drop the highlight.
  if (highlighted_) setHighlighted(false);
}

void Widget::visit() {
  if (!isVisible()) return;
  // Renderers are adapted before Node::visit, so that the pass uses the current size.
  adaptRenderers();
  Node::visit();
}

Widget* Widget::createCloneInstance() { return Widget::create(); }

void Widget::copyProperties(Widget* model) {
  setEnabled(model->isEnabled());
  setVisible(model->isVisible());
  // Must follow setEnabled, which overwrites the bright flag: a model that is enabled but not
  // bright would otherwise come out bright.
  setBright(model->isBright());
  setTouchEnabled(model->isTouchEnabled());
  setSwallowTouches(model->isSwallowTouches());
  setPropagateTouchEvents(model->isPropagateTouchEvents());
  setTag(model->getTag());
  setName(model->getName());
  setLocalZOrder(model->getLocalZOrder());
  setPosition(model->getPosition());
  setAnchorPoint(model->getAnchorPoint());
  setScale(model->getScaleX(), model->getScaleY());
  setRotation(model->getRotation());
  setOpacity(model->getOpacity());
  setColor(model->getColor());
  setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
  setCascadeColorEnabled(model->isCascadeColorEnabled());
  ignoreContentAdaptWithSize(model->isIgnoreContentAdaptWithSize());
  // Must follow ignoreContentAdaptWithSize, which overwrites customSize_ with the renderer's size
  // when the size is ignored.
  setContentSize(model->customSize_);
  // Set as plain fields, so no layout runs here; they take effect when the copy enters a scene or
  // its parent is laid out.
  positionType_ = model->positionType_;
  positionPercent_ = model->positionPercent_;
  sizeType_ = model->sizeType_;
  sizePercent_ = model->sizePercent_;
  touchCallback_ = model->touchCallback_;
  clickCallback_ = model->clickCallback_;
  copySpecialProperties(model);
}

// Subclasses take part through createCloneInstance and copySpecialProperties. The callbacks are
// copied as well and receive the copy as their sender.
Widget* Widget::clone() {
  Widget* copy = createCloneInstance();
  if (copy) copy->copyProperties(this);
  return copy;
}

std::string Widget::getDescription() const { return "<Widget | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace engine
