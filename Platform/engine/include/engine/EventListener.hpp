#pragma once

#include <string>

#include <engine/Ref.hpp>

namespace engine {

class Node;

/// Base of the listeners. Registered with the event dispatcher either at scene-graph priority
/// (bound to a node: active while the node is running and not paused; front-most node first) or
/// at a fixed priority (no node). A listener can also be disabled or paused by itself.
class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

  Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isRegistered() const { return registered_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  /// Registered, enabled, not paused, and for a scene-graph listener its node running and not paused.
  bool isActive() const;
  virtual bool checkAvailable() const { return true; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  // Set by the dispatcher at registration only: it keeps the dispatch order built from them.
  friend class EventDispatcher;
  void setRegistered(bool registered) { registered_ = registered; }
  void setAssociatedNode(Node* node) { node_ = node; }
  void setFixedPriority(int priority) { fixedPriority_ = priority; }

  Type type_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
};

}  // namespace engine
