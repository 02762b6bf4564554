#pragma once

#include <functional>
#include <string>
#include <vector>

#include <engine/Color3B.hpp>
#include <engine/Layer.hpp>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Label;
class Scale9Sprite;
class Touch;

/// A button that reports touch phases as event bits to handlers registered for a mask.
/// It has its own swallowing scene-graph listener and claims a touch inside its bounding box
/// when it is enabled and visible with visible ancestors.
class ControlButton : public Layer {
 public:
  enum EventType : int {
    TOUCH_DOWN = 1,
    DRAG_INSIDE = 2,
    DRAG_OUTSIDE = 4,
    DRAG_ENTER = 8,
    DRAG_EXIT = 16,
    TOUCH_UP_INSIDE = 32,
    TOUCH_UP_OUTSIDE = 64,
    TOUCH_CANCEL = 128,
  };
  enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
  using Handler = void (Ref::*)(Ref* sender, EventType event);
  using HandlerFunction = std::function<void(Ref* sender, EventType event)>;

  static ControlButton* create();
  static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static ControlButton* create(Label* title, Scale9Sprite* background);
  ~ControlButton() override;
  bool init() override;
  bool initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background);

  /// `target` is not retained (it is the root or the owner of the scene file, which outlives
  /// its buttons); it must outlive the registration.
  void addHandler(Ref* target, Handler handler, int events);
  void addHandler(const HandlerFunction& handler, int events);
  void removeAllHandlers();
  /// Calls the handlers registered for every bit of `events`, in registration order.
  void sendActionsForControlEvents(int events);

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  bool isTouchInside() const { return touchInside_; }
  State getState() const;

  void setTitleForState(const std::string& title, State state);
  std::string getTitleForState(State state) const;
  void setTitleColorForState(const Color3B& color, State state);
  void setTitleTTFForState(const std::string& font, State state);
  void setTitleTTFSizeForState(float size, State state);
  void setBackgroundSpriteFrameForState(const std::string& frameName, State state);
  void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
  void setPreferredSize(const Size& size);
  Label* getTitleLabel() const { return title_; }
  Scale9Sprite* getBackgroundSprite() const { return background_; }
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  bool isTouchInsideBounds(const Vec2& worldPoint) const;
  std::string getDescription() const override;

 private:
  struct Entry {
    Ref* target;
    Handler handler;
    HandlerFunction function;
    int events;
  };
  std::vector<Entry> handlers_;
  EventListenerTouchOneByOne* listener_ = nullptr;
  Label* title_ = nullptr;
  Scale9Sprite* background_ = nullptr;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool touchInside_ = false;
  bool zoomOnTouchDown_ = true;
};

}  // namespace engine
