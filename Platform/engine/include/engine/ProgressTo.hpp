#pragma once

#include <engine/ProgressFromTo.hpp>

namespace engine {

/// Moves a progress timer's percentage from its value at start to a value.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percent);
  void startWithTarget(Node* target) override;
  ProgressTo* clone() const override;
};

}  // namespace engine
