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
  void setRegistered(bool registered) { registered_ = registered; }
  Node* getAssociatedNode() const { return node_; }
  void setAssociatedNode(Node* node) { node_ = node; }
  int getFixedPriority() const { return fixedPriority_; }
  void setFixedPriority(int priority) { fixedPriority_ = priority; }
  /// Registered, enabled, not paused, and for a scene-graph listener its node running and not paused.
  bool isActive() const;
  virtual bool checkAvailable() const { return true; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  Type type_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
};

}  // namespace engine
