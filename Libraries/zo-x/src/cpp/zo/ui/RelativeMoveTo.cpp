#include <zo/ui/RelativeMoveTo.hpp>

#include <engine/Create.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>

namespace zo {

RelativeMoveTo* RelativeMoveTo::create(float duration, const engine::Vec2& target) {
  return engine::createWithInit<RelativeMoveTo>(
      [&](RelativeMoveTo* a) { return a->initWithDuration(duration, target); });
}

bool RelativeMoveTo::initWithDuration(float duration, const engine::Vec2& target) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  targetPosition_ = target;
  return true;
}

void RelativeMoveTo::startWithTarget(engine::Node* target) {
  RelativeMoveBy::startWithTarget(target);
  delta_ = targetPosition_ - start_;
}

RelativeMoveTo* RelativeMoveTo::clone() const { return create(duration_, targetPosition_); }

RelativeMoveTo* RelativeMoveTo::reverse() const {
  ENGINE_ASSERT(false, "a move to a point has no reverse");
  return nullptr;
}

}  // namespace zo
