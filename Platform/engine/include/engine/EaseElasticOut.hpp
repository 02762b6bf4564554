/*
 * Bends an action's progress into a sine wave that fades towards the end; at t = 0 the formula
 * gives sin(-pi/2) + 1 = 0.
 */
#pragma once

#include <engine/ActionEase.hpp>

namespace engine {

/// 2^(-10 t) sin((t - p/4) 2 pi / p) + 1.
class EaseElasticOut : public ActionEase {
 public:
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
  float getPeriod() const { return period_; }
  float ease(float t) const override;
  EaseElasticOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float period_ = 0.3f;
};

}  // namespace engine
