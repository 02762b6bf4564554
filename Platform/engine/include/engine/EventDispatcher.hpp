#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <engine/EventKeyboard.hpp>
#include <engine/EventTouch.hpp>
#include <engine/Ref.hpp>

namespace engine {

class Event;
class EventListener;
class EventListenerCustom;
class EventCustom;
class Node;
class Touch;

/// Delivers touches, keys and custom events to listeners.
///
/// Order of a dispatch: fixed priorities below 0 (ascending), then scene-graph listeners with
/// the front-most node first (the reverse of the visit order, protected children included),
/// then fixed priorities above 0 (ascending); equal fixed priorities in registration order.
/// A listener is called only when it is active (EventListener::isActive). Visibility is not
/// looked at here: widgets check their own.
///
/// Dispatches run over a snapshot: a listener added during a dispatch is not called in it, one
/// removed is not called again. Dispatches may nest. A listener that throws is logged and the
/// dispatch goes on. Touches and keys can be switched off (during scene transitions); custom
/// events always go out.
///
/// The order of each kind is kept between dispatches and built again only when it can have
/// changed: a listener of that kind added or removed, the running scene or its transition
/// switched, or a child added, removed or reordered whose subtree holds a node with listeners
/// (`Node` reports those changes through `sceneGraphChanged`). Whether a listener is active is
/// asked at each call, so pausing, resuming, entering and exiting need no new order.
class EventDispatcher : public Ref {
 public:
  /// The name of the event dispatched after each frame's draw.
  static constexpr const char* EVENT_AFTER_DRAW = "engine_after_draw";
  /// Dispatched when the GL context was recreated (a test hook fires it).
  static constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

  EventDispatcher();
  ~EventDispatcher() override;

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  /// `priority` must not be 0 (reserved for scene-graph listeners).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  /// A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);
  void removeEventListener(EventListener* listener);
  void removeCustomEventListeners(const std::string& eventName);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeAllEventListeners();
  /// Sets the paused flag of the node's scene-graph listeners (and of its regular descendants'
  /// when recursive).
  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
  /// One phase of one touch, as the GL view reports it.
  void dispatchTouch(EventTouch::EventCode code, Touch* touch);
  void dispatchKey(EventKeyboard::KeyCode code, bool pressed);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// Touch and key delivery (off while a scene transition runs).
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool isInputEnabled() const { return inputEnabled_; }

  /// Listeners of a kind in the order a dispatch would call them (active or not).
  std::vector<EventListener*> getListenersInDispatchOrder(int type) const;
  std::size_t getListenerCount() const { return listeners_.size(); }

  /// `subtree` was added, removed or reordered under its parent (called by Node). The kept
  /// order is dropped when a node of the subtree has scene-graph listeners.
  void sceneGraphChanged(Node* subtree);

 private:
  using Order = std::vector<EventListener*>;
  static constexpr std::size_t kTypes = 3;

  void add(EventListener* listener);
  /// The kept order of a kind, built first when it was dropped.
  std::shared_ptr<const Order> ordered(int type) const;
  Order build(int type) const;
  void dropOrder(int type) { orders_[static_cast<std::size_t>(type)].reset(); }
  void dropOrders() const;
  void dispatchOrdered(Event* event, const Order& listeners, const std::function<void(EventListener*)>& call);
  // Marks a running dispatch: listeners removed meanwhile keep their reference until the
  // outermost dispatch ends, so a snapshot never holds a freed listener.
  class DispatchScope {
   public:
    explicit DispatchScope(EventDispatcher& dispatcher);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

   private:
    EventDispatcher& dispatcher_;
  };

  std::vector<EventListener*> listeners_;  // retained, registration order
  std::unordered_map<const Node*, int> sceneGraphCounts_;
  // The scenes a kept order was built over: the running scene and, during a transition, the
  // transition and its two scenes.
  struct Scenes {
    const Node* running = nullptr;
    const Node* transition = nullptr;
    const Node* out = nullptr;
    const Node* in = nullptr;
    friend bool operator==(const Scenes&, const Scenes&) = default;
  };
  Scenes currentScenes() const;
  // Shared so that a dispatch keeps its snapshot while a listener's change builds a new order.
  mutable std::array<std::shared_ptr<const Order>, kTypes> orders_;
  mutable Scenes orderScenes_;
  int dispatching_ = 0;
  std::vector<EventListener*> removedWhileDispatching_;
  bool enabled_ = true;
  bool inputEnabled_ = true;
};

}  // namespace engine
