#include <zo/ui/RelativeMoveBy.hpp>

#include <engine/Create.hpp>
#include <engine/Node.hpp>

namespace zo {
namespace {

// The node's position in fractions of its parent's content size. The engine keeps a normalised
// position only while the node is placed by one: a node placed in points (by a scene file, or by
// a move in points meanwhile) is read from its position, per axis of the parent that has a size.
engine::Vec2 normalizedPosition(const engine::Node* node) {
  const engine::Vec2& stored = node->getPositionNormalized();
  const engine::Node* parent = node->getParent();
  if (node->isUsingNormalizedPosition() || !parent) return stored;
  const engine::Size& size = parent->getContentSize();
  const engine::Vec2 p = node->getPosition();
  return engine::Vec2(size.width != 0 ? p.x / size.width : stored.x, size.height != 0 ? p.y / size.height : stored.y);
}

}  // namespace

RelativeMoveBy* RelativeMoveBy::create(float duration, const engine::Vec2& delta) {
  return engine::createWithInit<RelativeMoveBy>(
      [&](RelativeMoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool RelativeMoveBy::initWithDuration(float duration, const engine::Vec2& delta) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  delta_ = delta;
  return true;
}

void RelativeMoveBy::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = normalizedPosition(target);
}

void RelativeMoveBy::update(float t) {
  if (!target_) return;
  const engine::Vec2 current = normalizedPosition(target_);
  start_ += current - previous_;
  const engine::Vec2 next = start_ + delta_ * t;
  target_->setPositionNormalized(next);
  previous_ = next;
}

RelativeMoveBy* RelativeMoveBy::clone() const { return create(duration_, delta_); }

RelativeMoveBy* RelativeMoveBy::reverse() const { return create(duration_, -delta_); }

}  // namespace zo
