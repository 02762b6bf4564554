#pragma once

#include <functional>
#include <string>

#include <engine/Node.hpp>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

/// Base of the UI widgets: touch handling with press states, and percent layout.
///
/// Touch: with touch enabled (off by default), a one-by-one scene-graph listener calls the
/// virtual handlers. Began claims the touch when the widget and all its ancestors are visible,
/// it is enabled and touch-enabled and hitTest passes; the widget is then highlighted and its
/// touch-event callback gets BEGAN. Moved: highlighted := hitTest, MOVED. Ended: unhighlighted;
/// ENDED then the click callback if it was highlighted, CANCELED otherwise. Cancelled: CANCELED.
/// Swallowing is on by default. A widget paused during a touch loses its highlight.
///
/// Percent layout: on enter, and whenever a widget's content size changes, its percent-typed
/// widget children (regular and protected) take their position and size from its size.
class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
  enum class PositionType { ABSOLUTE = 0, PERCENT = 1 };
  enum class SizeType { ABSOLUTE = 0, PERCENT = 1 };
  enum class BrightStyle { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };
  enum class TextureResType { LOCAL = 0, PLIST = 1 };
  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;

  static Widget* create();
  Widget();
  ~Widget() override;
  bool init() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  /// Disabling also darkens (bright off).
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  virtual void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
  bool isFocusEnabled() const { return focusEnabled_; }
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }

  void addTouchEventListener(const ccWidgetTouchCallback& callback) { touchCallback_ = callback; }
  void addClickEventListener(const ccWidgetClickCallback& callback) { clickCallback_ = callback; }
  const ccWidgetTouchCallback& getTouchEventListener() const { return touchCallback_; }
  const ccWidgetClickCallback& getClickEventListener() const { return clickCallback_; }

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  /// Inside the content rectangle, in node space, borders included.
  virtual bool hitTest(const Vec2& worldPoint) const;
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionPercent(const Vec2& percent);
  const Vec2& getPositionPercent() const { return positionPercent_; }
  void setSizeType(SizeType type) { sizeType_ = type; }
  SizeType getSizeType() const { return sizeType_; }
  void setSizePercent(const Vec2& percent);
  const Vec2& getSizePercent() const { return sizePercent_; }
  /// Applies this widget's percent position and size against `parentSize`.
  void updateSizeAndPosition(const Size& parentSize);

  void setContentSize(const Size& size) override;
  void onEnter() override;
  void pause() override;
  void visit() override;

  /// A new widget of the same class with the same properties.
  Widget* clone();
  std::string getDescription() const override;

 protected:
  virtual void initRenderer() {}
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  virtual void adaptRenderers() {}
  /// The natural size of what the widget shows (its content size when ignoring adaptation).
  virtual Size getVirtualRendererSize() const { return getContentSize(); }
  virtual Widget* createCloneInstance();
  virtual void copySpecialProperties(Widget* model) {}
  virtual void copyProperties(Widget* model);
  void layoutChildren();
  void applyPressState();
  bool ancestorsVisible() const;

  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool focusEnabled_ = true;
  bool ignoreSize_ = false;
  BrightStyle brightStyle_ = BrightStyle::NONE;
  EventListenerTouchOneByOne* touchListener_ = nullptr;
  ccWidgetTouchCallback touchCallback_;
  ccWidgetClickCallback clickCallback_;
  Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
  PositionType positionType_ = PositionType::ABSOLUTE;
  SizeType sizeType_ = SizeType::ABSOLUTE;
  Vec2 positionPercent_;
  Vec2 sizePercent_;
  Size customSize_;
};

}  // namespace engine
