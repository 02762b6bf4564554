#pragma once

#include <functional>
#include <vector>

#include <engine/EventListener.hpp>

namespace engine {

class Event;
class Touch;

/// Touches one at a time. onTouchBegan answers whether the listener claims the touch; only
/// claimers get its later phases. A claiming listener that swallows hides the touch from the
/// listeners after it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

  bool hasClaimed(const Touch* touch) const { return !claimed_.empty() && holds(touch); }
  void claim(Touch* touch);
  void unclaim(const Touch* touch) {
    if (!claimed_.empty()) drop(touch);
  }

 private:
  bool holds(const Touch* touch) const;
  void drop(const Touch* touch);

  bool swallow_ = false;
  std::vector<Touch*> claimed_;
};

}  // namespace engine
