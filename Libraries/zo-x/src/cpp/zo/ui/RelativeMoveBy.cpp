#include <zo/ui/RelativeMoveBy.hpp>

#include <engine/Create.hpp>
#include <engine/Node.hpp>

namespace zo {

RelativeMoveBy* RelativeMoveBy::create(float duration, const engine::Vec2& delta) {
  return engine::createWithInit<RelativeMoveBy>([&](RelativeMoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool RelativeMoveBy::initWithDuration(float duration, const engine::Vec2& delta) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  delta_ = delta;
  return true;
}

void RelativeMoveBy::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPositionNormalized();
}

void RelativeMoveBy::update(float t) {
  if (!target_) return;
  const engine::Vec2 current = target_->getPositionNormalized();
  start_ += current - previous_;
  const engine::Vec2 next = start_ + delta_ * t;
  target_->setPositionNormalized(next);
  previous_ = next;
}

RelativeMoveBy* RelativeMoveBy::clone() const { return create(duration_, delta_); }

RelativeMoveBy* RelativeMoveBy::reverse() const { return create(duration_, -delta_); }

}  // namespace zo
