#pragma once

#include <engine/ActionInterval.hpp>

namespace engine {

/// Turns the target by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaAngle);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 protected:
  float delta_ = 0;
  float start_ = 0;
};

}  // namespace engine
