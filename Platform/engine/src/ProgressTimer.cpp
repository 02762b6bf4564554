#include <engine/ProgressFromTo.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/ProgressTo.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Log.hpp>
#include <engine/Sprite.hpp>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createWithInit<ProgressTimer>([&](ProgressTimer* p) { return p->initWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() { safeRelease(sprite_); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (sprite) sprite->retain();
  safeRelease(sprite_);
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  return createWithInit<ProgressFromTo>([&](ProgressFromTo* p) {
    p->from_ = from;
    p->to_ = to;
    return p->initWithDuration(duration);
  });
}

void ProgressFromTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

ProgressTo* ProgressTo::create(float duration, float percent) {
  return createWithInit<ProgressTo>([&](ProgressTo* p) {
    p->to_ = percent;
    return p->initWithDuration(duration);
  });
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  ENGINE_ASSERT(timer != nullptr, "ProgressTo runs on a progress timer");
  from_ = timer ? timer->getPercentage() : 0;
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace engine
