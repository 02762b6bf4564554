#pragma once

#include <engine/Widget.hpp>

namespace zo::detail {

/// The hand-over of a click or touch handler, resolved by name by a scene file's owner, to the
/// next widget whose "block" property is read. Two slots, at most one of them set. Both are
/// emptied at the end of every reading (normally or by an exception), so a handler bound to an
/// owner never outlives its reading.
class UiWidgetCallback {
 public:
  using TouchCallback = engine::Widget::ccWidgetTouchCallback;
  using ClickCallback = engine::Widget::ccWidgetClickCallback;

  static UiWidgetCallback& getInstance();
  UiWidgetCallback(const UiWidgetCallback&) = delete;
  UiWidgetCallback& operator=(const UiWidgetCallback&) = delete;

  /// Takes the click slot and empties the touch slot.
  void setActiveClickCallback(const ClickCallback& callback);
  /// Takes the touch slot and empties the click slot.
  void setActiveTouchCallback(const TouchCallback& callback);
  ClickCallback& getActiveClickCallback() { return click_; }
  TouchCallback& getActiveTouchCallback() { return touch_; }
  void clear();

 private:
  UiWidgetCallback() = default;

  TouchCallback touch_;
  ClickCallback click_;
};

}  // namespace zo::detail
