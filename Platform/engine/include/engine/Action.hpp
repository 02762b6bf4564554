#pragma once

#include <engine/Ref.hpp>

namespace engine {

class Node;

/// Something a node does over time. The action manager calls `step(dt)` once per frame, from
/// the frame after the one that started it, until `isDone()`; then `stop()`.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual Action* clone() const = 0;
  virtual Action* reverse() const = 0;
  virtual bool isDone() const { return true; }
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt) {}
  /// t from 0 to 1.
  virtual void update(float t) {}

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setOriginalTarget(Node* target) { originalTarget_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* originalTarget_ = nullptr;
  Node* target_ = nullptr;
  int tag_ = INVALID_TAG;
};

}  // namespace engine
