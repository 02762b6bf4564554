#pragma once

#include <engine/ActionInterval.hpp>
#include <engine/Vec2.hpp>

namespace zo {

/// Moves a node by `delta` in normalised units (fractions of its parent's content size), so the
/// move keeps its meaning when the parent is resized. It starts where the node stands, whether it
/// was placed in points or in fractions, and moves that other actions make meanwhile (in either
/// unit) add up with this one: each update first takes in how far the node went since the last.
class RelativeMoveBy : public engine::ActionInterval {
 public:
  static RelativeMoveBy* create(float duration, const engine::Vec2& delta);
  bool initWithDuration(float duration, const engine::Vec2& delta);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  RelativeMoveBy* clone() const override;
  /// The same duration, the delta negated.
  RelativeMoveBy* reverse() const override;
  const engine::Vec2& getDelta() const { return delta_; }

 protected:
  engine::Vec2 delta_;
  engine::Vec2 start_;
  engine::Vec2 previous_;
};

}  // namespace zo
