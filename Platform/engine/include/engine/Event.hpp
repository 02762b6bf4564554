#pragma once

#include <engine/Ref.hpp>

namespace engine {

class Node;

/// Something dispatched to listeners. A listener may stop its propagation to the listeners after it.
class Event : public Ref {
 public:
  enum class Type { TOUCH, KEYBOARD, CUSTOM };

  Type getType() const { return type_; }
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  /// The node of the scene-graph listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 protected:
  explicit Event(Type type) : type_(type) {}

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace engine
