#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

class Node;

/// Runs an action on another node than the one it was run on; keeps that node alive.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;
  float getDuration() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  Node* getForcedTarget() const { return forcedTarget_; }

 protected:
  Node* forcedTarget_ = nullptr;
  FiniteTimeAction* action_ = nullptr;
};

}  // namespace engine
