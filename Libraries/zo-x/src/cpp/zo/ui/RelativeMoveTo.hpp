#pragma once

#include <zo/ui/RelativeMoveBy.hpp>

namespace zo {

/// Moves a node to `target` in normalised units; the delta is taken when the action starts.
class RelativeMoveTo : public RelativeMoveBy {
 public:
  static RelativeMoveTo* create(float duration, const engine::Vec2& target);
  bool initWithDuration(float duration, const engine::Vec2& target);

  void startWithTarget(engine::Node* target) override;
  RelativeMoveTo* clone() const override;
  /// None: a move to a point has no reverse (assertion line). Do not run the result.
  RelativeMoveTo* reverse() const override;
  const engine::Vec2& getTargetPosition() const { return targetPosition_; }

 private:
  engine::Vec2 targetPosition_;
};

}  // namespace zo
