#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// Scales the target from its scale at start to the given scale.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override;

 protected:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

}  // namespace engine
