#pragma once

#include <engine/ScaleTo.hpp>

namespace engine {

/// Multiplies the target's scale by the given factors over the duration.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;

 protected:
  float byX_ = 1, byY_ = 1;
};

}  // namespace engine
