#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// Runs an inner interval action (a sequence too) with its time remapped by `ease(t)`;
/// t = 0 and t = 1 are passed through unchanged.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  bool initWithAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return inner_; }
  float getDuration() const override { return inner_ ? inner_->getDuration() : duration_; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  virtual float ease(float t) const = 0;

 protected:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
