#pragma once

#include <engine/FiniteTimeAction.hpp>

namespace engine {

/// An action of no duration: its first step calls update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 protected:
  bool done_ = false;
};

}  // namespace engine
