#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// An action run `times` times in a row (duration = times x the action's).
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  FiniteTimeAction* inner_ = nullptr;
  unsigned int times_ = 0;
  unsigned int total_ = 0;
};

}  // namespace engine
