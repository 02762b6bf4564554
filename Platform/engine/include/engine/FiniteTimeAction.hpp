#pragma once

#include <engine/Action.hpp>

namespace engine {

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
 public:
  /// Virtual: a composite recomputes it from its current parts.
  virtual float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  float duration_ = 0;
};

}  // namespace engine
