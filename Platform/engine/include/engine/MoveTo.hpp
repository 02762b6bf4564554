#pragma once

#include <engine/MoveBy.hpp>

namespace engine {

/// Moves the target to a position.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;
  MoveTo* reverse() const override;

 protected:
  Vec2 end_;
};

}  // namespace engine
