#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// An interval action restarted for ever; time left over when a round ends counts for the next.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
