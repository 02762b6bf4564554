#pragma once

#include <engine/FiniteTimeAction.hpp>

namespace engine {

/// An action spread over its duration. Every step, the first one too, adds that frame's dt to
/// the elapsed time and calls update(min(1, elapsed / duration)); the step that reaches the
/// duration calls exactly update(1). A duration of 0 ends at its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  float getElapsed() const { return elapsed_; }
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

 protected:
  float elapsed_ = 0;
  bool firstTick_ = true;
};

}  // namespace engine
