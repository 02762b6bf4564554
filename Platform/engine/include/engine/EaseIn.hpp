/*
 * Raises an action's progress to a power, so rates above 1 start slowly: rate 2 turns 0.5 into
 * 0.25.
 */
#pragma once

#include <engine/ActionEase.hpp>

namespace engine {

/// t^rate.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  float getRate() const { return rate_; }
  float ease(float t) const override;
  EaseIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float rate_ = 1;
};

}  // namespace engine
