#pragma once

#include <functional>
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

 private:
  void add(EventListener* listener);
  std::vector<EventListener*> ordered(int type, const std::string* customName) const;
  void dispatchOrdered(Event* event, const std::vector<EventListener*>& listeners,
                       const std::function<void(EventListener*)>& call);

  std::vector<EventListener*> listeners_;  // retained, registration order
  std::unordered_map<const Node*, int> sceneGraphCounts_;
  bool enabled_ = true;
  bool inputEnabled_ = true;
};

}  // namespace engine
