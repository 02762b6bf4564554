/*
 * Holds the registered listeners in one list and delivers custom, keyboard and touch events to
 * them in a set order. The order for a listener type is built on first use and kept until a
 * listener of that type comes or goes, the current scenes change, or a listened part of the node
 * tree changes. A dispatch works on a shared snapshot of that order, so callbacks may add or
 * remove listeners while it runs. Removed listeners are marked unregistered at once, but their
 * last reference is given up only when the outermost dispatch ends.
 */
#include <engine/EventDispatcher.hpp>

#include <algorithm>
#include <exception>

#include <engine/Director.hpp>
#include <engine/EventCustom.hpp>
#include <engine/EventListenerCustom.hpp>
#include <engine/EventListenerKeyboard.hpp>
#include <engine/EventListenerTouchOneByOne.hpp>
#include <engine/Guarded.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>
#include <engine/Scene.hpp>
#include <engine/Touch.hpp>
#include <engine/TransitionScene.hpp>

namespace engine {
namespace {

// Gives engine::guarded a handler that logs the error text, so every listener call in the dispatch
// functions below reports a throw in the same way.
template <typename F>
void guarded(F&& f) {
  engine::guarded(std::forward<F>(f), [](const char* error) {
    logWithPriority(LogPriority::Error, kLogTag, "EventDispatcher: a listener threw: %s", error);
  });
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// Expects a listener that is not yet registered and whose node, if it has one, is already set,
// because the count is keyed by that node. The reference taken here is given back by
// removeEventListener or, during a dispatch, by the DispatchScope destructor.
void EventDispatcher::add(EventListener* listener) {
  listener->retain();
  listener->setRegistered(true);
  listeners_.push_back(listener);
  if (listener->getAssociatedNode()) ++sceneGraphCounts_[listener->getAssociatedNode()];
  dropOrder(static_cast<int>(listener->getType()));
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  ENGINE_ASSERT(listener != nullptr && node != nullptr, "a listener and a node");
  ENGINE_ASSERT(listener == nullptr || !listener->isRegistered(), "listener already registered");
  // The conditions are tested again so that the call does nothing if execution continues past the
  // assertions.
  if (!listener || !node || listener->isRegistered() || !listener->checkAvailable()) return;
  listener->setAssociatedNode(node);
  listener->setFixedPriority(0);
  listener->setPaused(false);
  add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  ENGINE_ASSERT(listener != nullptr, "a listener");
  ENGINE_ASSERT(priority != 0, "fixed priority 0 is for scene-graph listeners");
  ENGINE_ASSERT(listener == nullptr || !listener->isRegistered(), "listener already registered");
  if (!listener || priority == 0 || listener->isRegistered() || !listener->checkAvailable()) return;
  listener->setAssociatedNode(nullptr);
  listener->setFixedPriority(priority);
  listener->setPaused(false);
  add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
  auto* listener = EventListenerCustom::create(eventName, callback);
  // Priority 1 puts the listener after those with a negative priority and those tied to a node;
  // several added this way run in registration order.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener) return;
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  dropOrder(static_cast<int>(listener->getType()));
  // From here isActive() answers false, so a running dispatch skips the listener although its
  // snapshot still contains it.
  listener->setRegistered(false);
  if (Node* node = listener->getAssociatedNode()) {
    auto count = sceneGraphCounts_.find(node);
    // An entry is erased when its count reaches zero, so that the mere presence of a node in the
    // map means it has listeners.
    if (count != sceneGraphCounts_.end() && --count->second <= 0) sceneGraphCounts_.erase(count);
    listener->setAssociatedNode(nullptr);
  }
  // A running dispatch may still hold it in its snapshot: it is released once every dispatch
  // has ended.
  if (dispatching_ > 0) {
    removedWhileDispatching_.push_back(listener);
  } else {
    listener->release();
  }
}

EventDispatcher::DispatchScope::DispatchScope(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {
  ++dispatcher_.dispatching_;
}

EventDispatcher::DispatchScope::~DispatchScope() {
  // Dispatches can nest when a callback dispatches another event. Only the outermost scope goes on
  // to release, since an outer snapshot may still point at a listener removed by an inner one.
  if (--dispatcher_.dispatching_ > 0) return;
  while (!dispatcher_.removedWhileDispatching_.empty()) {
    // The list is swapped out before it is walked because a release can run destructors that
    // remove more listeners or dispatch again. The loop repeats until no new entries have turned
    // up.
    std::vector<EventListener*> removed;
    removed.swap(dispatcher_.removedWhileDispatching_);
    for (EventListener* l : removed) l->release();
  }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  // Matches are collected first because removeEventListener erases from listeners_, which would
  // invalidate the iteration.
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_) {
    if (l->getType() == EventListener::Type::CUSTOM &&
        static_cast<EventListenerCustom*>(l)->getEventName() == eventName) {
      doomed.push_back(l);
    }
  }
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  // The lookup avoids a scan of all listeners for nodes that have none; the children are still
  // visited when recursive is set.
  if (sceneGraphCounts_.count(target)) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_) {
      if (l->getAssociatedNode() == target) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
  }
  if (recursive) {
    for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
  }
}

void EventDispatcher::removeAllEventListeners() {
  while (!listeners_.empty()) removeEventListener(listeners_.back());
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  if (sceneGraphCounts_.count(target)) {
    for (EventListener* l : listeners_) {
      // The cached order is left alone: a paused listener keeps its place in it and is skipped by
      // the isActive() check at delivery.
      if (l->getAssociatedNode() == target) l->setPaused(true);
    }
  }
  if (recursive) {
    for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  if (sceneGraphCounts_.count(target)) {
    for (EventListener* l : listeners_) {
      if (l->getAssociatedNode() == target) l->setPaused(false);
    }
  }
  if (recursive) {
    for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
  }
}

// The result is compared with orderScenes_ to tell whether the cached orders still belong to what
// is on screen. During a transition the outgoing and incoming scenes count too, since build()
// walks both.
EventDispatcher::Scenes EventDispatcher::currentScenes() const {
  Director* director = Director::getInstance();
  Scenes scenes;
  scenes.running = director->getRunningScene();
  if (TransitionScene* t = director->getTransition()) {
    scenes.transition = t;
    scenes.out = t->getOutScene();
    scenes.in = t->getInScene();
  }
  return scenes;
}

void EventDispatcher::dropOrders() const {
  // Only the dispatcher's own reference goes away; a running dispatch holds a shared pointer to
  // its order and carries on with it.
  for (auto& order : orders_) order.reset();
}

// Called with the part of the tree that changed. The two early returns avoid the walk when no node
// has a listener or no order is cached, as there is then nothing to invalidate.
void EventDispatcher::sceneGraphChanged(Node* subtree) {
  if (!subtree || sceneGraphCounts_.empty()) return;
  if (std::none_of(orders_.begin(), orders_.end(), [](const auto& order) { return order != nullptr; })) return;
  bool holdsListeners = false;
  // The walk has no early exit, so once a listened node is found the flag merely short-circuits
  // the remaining lookups.
  subtree->walk([&](Node* n) { holdsListeners = holdsListeners || sceneGraphCounts_.count(n) != 0; });
  if (holdsListeners) dropOrders();
}

// Returns the order for one listener type, built when it is missing. The scene check comes first
// because a change of scene makes the orders of all types out of date, not just the requested one.
std::shared_ptr<const EventDispatcher::Order> EventDispatcher::ordered(int type) const {
  const Scenes scenes = currentScenes();
  if (!(scenes == orderScenes_)) {
    dropOrders();
    orderScenes_ = scenes;
  }
  auto& order = orders_[static_cast<std::size_t>(type)];
  if (!order) order = std::make_shared<const Order>(build(type));
  return order;
}

// Computes the delivery order from scratch: negative priorities, then node listeners from front to
// back, then positive priorities. With fixed priorities 5, -2 and 1 and one node listener, the
// result is -2, the node listener, 1, 5.
EventDispatcher::Order EventDispatcher::build(int type) const {
  std::vector<EventListener*> negative, graph, positive;
  for (EventListener* l : listeners_) {
    if (static_cast<int>(l->getType()) != type) continue;
    if (l->getAssociatedNode()) {
      graph.push_back(l);
    } else if (l->getFixedPriority() < 0) {
      negative.push_back(l);
    } else {
      positive.push_back(l);
    }
  }
  auto byPriority = [](EventListener* a, EventListener* b) { return a->getFixedPriority() < b->getFixedPriority(); };
  // Stable sorting keeps listeners of equal priority in the order they were registered.
  std::stable_sort(negative.begin(), negative.end(), byPriority);
  std::stable_sort(positive.begin(), positive.end(), byPriority);

  if (!graph.empty()) {
    // Visit order of the running scene's listened nodes; nodes outside it cannot receive anything.
    std::unordered_map<const Node*, std::size_t> visitIndex;
    std::size_t index = 0;
    auto number = [&](Node* n) {
      // Only nodes with listeners take a number, and a node visited later gets a higher one.
      // Walking the incoming scene after the outgoing one therefore ranks all its nodes in front.
      if (sceneGraphCounts_.count(n)) visitIndex[n] = index++;
    };
    Director* director = Director::getInstance();
    if (TransitionScene* t = director->getTransition()) {
      // Both scenes run during a transition; the incoming one is drawn on top.
      if (t->getOutScene()) t->getOutScene()->walk(number);
      t->getInScene()->walk(number);
    } else if (Scene* scene = director->getRunningScene()) {
      scene->walk(number);
    }
    // Each listener is paired with the number of its node. If node A was visited as 0 and node B
    // as 1, B's listeners come before A's after the descending sort.
    std::vector<std::pair<std::size_t, EventListener*>> keyed;
    keyed.reserve(graph.size());
    for (EventListener* l : graph) {
      auto it = visitIndex.find(l->getAssociatedNode());
      if (it != visitIndex.end()) keyed.emplace_back(it->second, l);
    }
    // Front-most (visited last) first; listeners of one node in registration order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    graph.clear();
    for (auto& k : keyed) graph.push_back(k.second);
  }

  Order out;
  out.reserve(negative.size() + graph.size() + positive.size());
  out.insert(out.end(), negative.begin(), negative.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), positive.begin(), positive.end());
  return out;
}

std::vector<EventListener*> EventDispatcher::getListenersInDispatchOrder(int type) const { return *ordered(type); }

// The stop flag and the listener's state are read just before each call, so a callback that stops
// the event, or disables or removes a later listener, takes effect within the same dispatch. A
// listener added meanwhile is not in the snapshot and waits for the next event.
void EventDispatcher::dispatchOrdered(Event* event, const Order& listeners,
                                      const std::function<void(EventListener*)>& call) {
  DispatchScope scope(*this);
  for (EventListener* l : listeners) {
    if (event->isStopped()) break;
    if (!l->isActive()) continue;
    event->setCurrentTarget(l->getAssociatedNode());
    guarded([&] { call(l); });
  }
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!enabled_ || !event) return;
  switch (event->getType()) {
    case Event::Type::CUSTOM: {
      auto* custom = static_cast<EventCustom*>(event);
      const auto all = ordered(static_cast<int>(EventListener::Type::CUSTOM));
      Order listeners;
      // The cached order covers custom listeners of every name, so the matching ones are picked
      // into a local list, which keeps their relative order.
      for (EventListener* l : *all) {
        if (static_cast<EventListenerCustom*>(l)->getEventName() == custom->getEventName()) listeners.push_back(l);
      }
      dispatchOrdered(event, listeners, [custom](EventListener* l) {
        auto* listener = static_cast<EventListenerCustom*>(l);
        if (listener->onEvent) listener->onEvent(custom);
      });
      break;
    }
    case Event::Type::KEYBOARD: {
      // Turning input off blocks keys here and touches in dispatchTouch, while custom events still
      // go out.
      if (!inputEnabled_) return;
      auto* key = static_cast<EventKeyboard*>(event);
      const auto listeners = ordered(static_cast<int>(EventListener::Type::KEYBOARD));
      dispatchOrdered(event, *listeners, [key](EventListener* l) {
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        auto& handler = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key->getKeyCode(), key);
      });
      break;
    }
    case Event::Type::TOUCH: {
      auto* touchEvent = static_cast<EventTouch*>(event);
      dispatchTouch(touchEvent->getEventCode(), touchEvent->getTouch());
      break;
    }
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  EventCustom event(eventName);
  event.setUserData(userData);
  event.retain();  // lives on the stack: never let a listener's release free it
  dispatchEvent(&event);
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
  EventKeyboard event(code, pressed);
  // The event is a local object here too, so it needs the extra reference for the same reason as
  // in dispatchCustomEvent.
  event.retain();
  dispatchEvent(&event);
}

// A beginning touch is offered from front to back, and a listener claims it by returning true from
// onTouchBegan; later phases go only to those that claimed it. Suppose A claims without
// swallowing, B claims and swallows, and C comes last: C never sees the touch, while moves and the
// end reach A and then B.
void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
  // This can be called without going through dispatchEvent, so it checks both switches itself.
  if (!enabled_ || !inputEnabled_ || !touch) return;
  EventTouch event(code, touch);
  event.retain();
  const auto snapshot = ordered(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE));
  const Order& listeners = *snapshot;
  if (code == EventTouch::EventCode::BEGAN) {
    // A touch that begins is a new touch, even on a reused Touch: claims left over from one
    // whose end was never delivered (input was off) must not receive this one's phases.
    for (EventListener* l : listeners) static_cast<EventListenerTouchOneByOne*>(l)->unclaim(touch);
  }
  DispatchScope scope(*this);
  for (EventListener* l : listeners) {
    auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
    if (event.isStopped()) break;
    if (code == EventTouch::EventCode::BEGAN) {
      if (!listener->isActive()) continue;
      bool claimed = false;
      event.setCurrentTarget(listener->getAssociatedNode());
      // The flag stays false if there is no onTouchBegan or if it throws, so such a listener
      // claims nothing and the touch goes on to the next one.
      guarded([&] { claimed = listener->onTouchBegan && listener->onTouchBegan(touch, &event); });
      if (!claimed) continue;
      listener->claim(touch);
      if (listener->isSwallowTouches()) break;
      continue;
    }
    if (!listener->hasClaimed(touch)) continue;
    // The claim is dropped before the active check and before the callback, so a listener that was
    // paused or disabled in the meantime does not keep a claim on a finished touch.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) listener->unclaim(touch);
    if (!listener->isActive()) continue;
    event.setCurrentTarget(listener->getAssociatedNode());
    guarded([&] {
      switch (code) {
        case EventTouch::EventCode::MOVED:
          if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
          break;
        case EventTouch::EventCode::ENDED:
          if (listener->onTouchEnded) listener->onTouchEnded(touch, &event);
          break;
        case EventTouch::EventCode::CANCELLED:
          if (listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
          break;
        // A beginning touch has already left this loop pass through a continue or break above, so
        // this case is there only to complete the switch.
        case EventTouch::EventCode::BEGAN: break;
      }
    });
    if (listener->isSwallowTouches()) break;
  }
}

}  // namespace engine
