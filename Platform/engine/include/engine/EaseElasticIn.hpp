/*
 * Bends an action's progress into a sine wave that grows towards the end; at t = 1 the formula
 * gives -1 * sin(-pi/2) = 1.
 */
#pragma once

#include <engine/ActionEase.hpp>

namespace engine {

/// -2^(10 (t - 1)) sin((t - 1 - p/4) 2 pi / p).
class EaseElasticIn : public ActionEase {
 public:
  static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
  float getPeriod() const { return period_; }
  float ease(float t) const override;
  EaseElasticIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float period_ = 0.3f;
};

}  // namespace engine
