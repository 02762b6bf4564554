/*
 * Turns touches on a button made of a label and a background into control events for registered
 * handlers. Initialisation adds both children and registers a touch listener; its callbacks update
 * touchInside_ and the highlight, then call sendActionsForControlEvents(). A handler is either a
 * target with a member function or a function object, stored with a bit mask of the events it
 * wants. One label and one background serve all states, so the setters ignore their State
 * argument.
 */
#include <engine/ControlButton.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/EventDispatcher.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Label.hpp>
#include <engine/Log.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/Touch.hpp>

namespace engine {

ControlButton* ControlButton::create() { return createDefault<ControlButton>(); }

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  return createWithInit<ControlButton>([&](ControlButton* b) {
    return b->initWithLabelAndBackgroundSprite(Label::createWithTTF(title, fontName, fontSize), Scale9Sprite::create());
  });
}

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
  return createWithInit<ControlButton>(
      [&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(title, background); });
}

ControlButton::~ControlButton() {
  removeAllHandlers();
  safeRelease(listener_);
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(Label::create(), Scale9Sprite::create()); }

bool ControlButton::initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background) {
  // A null label or background makes initialisation fail, which lets the later methods use both
  // without checks.
  if (!Layer::init() || !title || !background) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Size::ZERO);
  title_ = title;
  background_ = background;
  addChild(background_, 1);
  addChild(title_, 2);
  listener_ = EventListenerTouchOneByOne::create();
  // Keeps listener_ valid for the button's own use, whatever reference the dispatcher holds; the
  // destructor gives this one back.
  listener_->retain();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

void ControlButton::addHandler(Ref* target, Handler handler, int events) {
  ENGINE_ASSERT(target != nullptr && handler != nullptr, "a target and a handler");
  if (!target || !handler) return;
  // Not retained: the target is normally an ancestor (the scene file's root), and a reference
  // from the button to it would keep the whole screen or dialog alive for ever.
  handlers_.push_back({target, handler, nullptr, events});
}

void ControlButton::addHandler(const HandlerFunction& handler, int events) {
  if (handler) handlers_.push_back({nullptr, nullptr, handler, events});
}

void ControlButton::removeAllHandlers() { handlers_.clear(); }

void ControlButton::sendActionsForControlEvents(int events) {
  // A handler may drop the last outside reference to the button; this one keeps it alive until the
  // loop is done.
  retain();
  // Iterating over a copy lets a handler add or remove handlers. Such changes count from the next
  // send, so one removed now may still be called in this pass.
  const auto snapshot = handlers_;
  // Events go out from the lowest bit up, and within a bit in order of registration: a mask of 5
  // sends 1, then 4. The loop relies on TOUCH_CANCEL being the highest event bit.
  for (int bit = 1; bit <= TOUCH_CANCEL; bit <<= 1) {
    if (!(events & bit)) continue;
    for (const auto& h : snapshot) {
      if (!(h.events & bit)) continue;
      if (h.target) {
        (h.target->*h.handler)(this, static_cast<EventType>(bit));
      } else if (h.function) {
        h.function(this, static_cast<EventType>(bit));
      }
    }
  }
  release();
}

void ControlButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) highlighted_ = false;
}

void ControlButton::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  // The scale is absolute, 1.1 or 1, and replaces a scale set elsewhere.
  if (zoomOnTouchDown_) setScale(highlighted ? 1.1f : 1.0f);
}

ControlButton::State ControlButton::getState() const {
  // The first match wins: a disabled button reports DISABLED even while selected.
  if (!enabled_) return State::DISABLED;
  if (selected_) return State::SELECTED;
  if (highlighted_) return State::HIGH_LIGHTED;
  return State::NORMAL;
}

void ControlButton::setTitleForState(const std::string& title, State) { title_->setString(title); }
std::string ControlButton::getTitleForState(State) const { return title_->getString(); }
void ControlButton::setTitleColorForState(const Color3B& color, State) { title_->setTextColor(Color4B(color, 255)); }
void ControlButton::setTitleTTFForState(const std::string& font, State) { title_->setFontName(font); }
void ControlButton::setTitleTTFSizeForState(float size, State) { title_->setFontSize(size); }
void ControlButton::setBackgroundSpriteFrameForState(const std::string& frameName, State) {
  background_->setSpriteFrame(frameName);
}
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State) {
  // The current sprite is left alone, since removing it could release it before it is added again.
  if (!sprite || sprite == background_) return;
  removeChild(background_, true);
  background_ = sprite;
  addChild(background_, 1);
}

void ControlButton::setPreferredSize(const Size& size) {
  setContentSize(size);
  background_->setPreferredSize(size);
  // Both children are centred: a size of 120 by 40 puts them at (60, 20).
  background_->setPosition(size.width / 2, size.height / 2);
  title_->setPosition(size.width / 2, size.height / 2);
}

bool ControlButton::isTouchInsideBounds(const Vec2& worldPoint) const {
  // The bounding box is in the parent's coordinates, so the world point is converted to match;
  // without a parent it is used as it is.
  const Vec2 p = parent_ ? parent_->convertToNodeSpace(worldPoint) : worldPoint;
  return getBoundingBox().containsPoint(p);
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
  // Returning false declines the touch, so its later moves and end are not delivered here.
  if (!enabled_ || !isVisibleInTree() || !isTouchInsideBounds(touch->getLocation())) return false;
  touchInside_ = true;
  // The flag and highlight are set before the event goes out, so handlers see the new state.
  setHighlighted(true);
  sendActionsForControlEvents(TOUCH_DOWN);
  return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
  if (!enabled_) return;
  const bool inside = isTouchInsideBounds(touch->getLocation());
  const bool wasInside = touchInside_;
  touchInside_ = inside;
  setHighlighted(inside);
  // Crossing the edge sends two events: leaving gives DRAG_EXIT, then DRAG_OUTSIDE, and further
  // moves outside give DRAG_OUTSIDE alone.
  if (inside && !wasInside) sendActionsForControlEvents(DRAG_ENTER);
  if (!inside && wasInside) sendActionsForControlEvents(DRAG_EXIT);
  sendActionsForControlEvents(inside ? DRAG_INSIDE : DRAG_OUTSIDE);
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
  touchInside_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(isTouchInsideBounds(touch->getLocation()) ? TOUCH_UP_INSIDE : TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
  touchInside_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(TOUCH_CANCEL);
}

std::string ControlButton::getDescription() const { return "<ControlButton | Tag = " + std::to_string(getTag()) + ">"; }

}  // namespace engine
