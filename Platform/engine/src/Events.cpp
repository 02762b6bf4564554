/*
 * Supplies the small pieces the dispatcher relies on: the test whether a listener may receive
 * events, the position history of a touch, the list of touches a listener has claimed, and the
 * listener factories.
 */
#include <engine/Create.hpp>
#include <engine/EventListener.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Node.hpp>
#include <engine/Touch.hpp>

#include <algorithm>

namespace engine {

bool EventListener::isActive() const {
  if (!registered_ || !enabled_ || paused_) return false;
  // A listener tied to a node also follows that node's state; one without a node depends on its
  // own flags alone.
  if (node_) return node_->isRunning() && !node_->isPaused();
  return true;
}

void Touch::setTouchInfo(int id, const Vec2& location) {
  id_ = id;
  // The old location has to be saved before it is overwritten. Moving from (10, 10) to (15, 12)
  // leaves (10, 10) in previous_.
  previous_ = location_;
  location_ = location;
}

void Touch::start(int id, const Vec2& location) {
  id_ = id;
  // All three positions are set together so that a reused Touch carries no movement over from its
  // last use.
  start_ = previous_ = location_ = location;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createWithInit<EventListenerTouchOneByOne>([](auto*) { return true; });
}

bool EventListenerTouchOneByOne::holds(const Touch* touch) const {
  return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
  // Keeps a touch in the list at most once.
  if (!holds(touch)) claimed_.push_back(touch);
}

void EventListenerTouchOneByOne::drop(const Touch* touch) {
  claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), touch), claimed_.end());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createWithInit<EventListenerKeyboard>([](auto*) { return true; });
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  return createWithInit<EventListenerCustom>([&](EventListenerCustom* l) {
    l->eventName_ = eventName;
    l->onEvent = callback;
    return true;
  });
}

}  // namespace engine
