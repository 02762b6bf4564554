#pragma once

#include <engine/ActionInterval.hpp>
#include <engine/Vec2.hpp>

namespace engine {

/// Moves the target by a delta; moves made meanwhile by other actions add up with it.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

}  // namespace engine
