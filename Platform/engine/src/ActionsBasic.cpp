/*
 * Implements the basic actions: a wait, a callback, removal of the target, and scaling, moving,
 * turning and fading. Those that change a node over time record its state in startWithTarget() and
 * write the value for progress t in update(), so they must be started before they are updated.
 * Clones are built from the creation parameters, not from the progress made. Relative actions
 * reverse by negating or inverting their change, while ScaleTo and FadeTo go back to the value
 * recorded at their last start.
 */
#include <engine/CallFunc.hpp>
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/FadeIn.hpp>
#include <engine/FadeOut.hpp>
#include <engine/FadeTo.hpp>
#include <engine/Log.hpp>
#include <engine/MoveBy.hpp>
#include <engine/MoveTo.hpp>
#include <engine/Node.hpp>
#include <engine/RemoveSelf.hpp>
#include <engine/RotateBy.hpp>
#include <engine/ScaleBy.hpp>
#include <engine/ScaleTo.hpp>

namespace engine {

// --- DelayTime --------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  return createWithInit<DelayTime>([&](DelayTime* d) { return d->initWithDuration(duration); });
}
DelayTime* DelayTime::clone() const { return create(duration_); }
// A wait is the same in both directions, so its reverse is a plain copy.
DelayTime* DelayTime::reverse() const { return create(duration_); }

// --- CallFunc ---------------------------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& function) {
  return createWithInit<CallFunc>([&](CallFunc* c) {
    c->function_ = function;
    return true;
  });
}

// Runs the function once per call, whatever the progress. An empty function is skipped, because
// calling it would throw std::bad_function_call.
void CallFunc::update(float) {
  if (function_) {
    auto f = function_;  // the call may release this action
    f();
  }
}

CallFunc* CallFunc::clone() const { return create(function_); }
CallFunc* CallFunc::reverse() const { return create(function_); }

// --- RemoveSelf -------------------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createWithInit<RemoveSelf>([&](RemoveSelf* r) {
    r->cleanup_ = cleanup;
    return true;
  });
}

void RemoveSelf::update(float) {
  // The target is null once the action has been stopped, and then nothing is removed.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

// --- ScaleTo / ScaleBy ------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
  return createWithInit<ScaleTo>([&](ScaleTo* s) {
    s->endX_ = sx;
    s->endY_ = sy;
    return s->initWithDuration(duration);
  });
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // From scale 1 to 3, t = 0.25 gives 1.5. An eased t above 1 goes past the end value for a while,
  // as the formula does not clamp.
  target_->setScaleX(startX_ + (endX_ - startX_) * t);
  target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
// Aims at the scale recorded by startWithTarget(), so the reverse has a meaningful end only after
// this action has been started.
ScaleTo* ScaleTo::reverse() const { return create(duration_, startX_, startY_); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
  return createWithInit<ScaleBy>([&](ScaleBy* s) {
    s->byX_ = sx;
    s->byY_ = sy;
    return s->initWithDuration(duration);
  });
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Turns the factors into absolute ends, so ScaleTo::update() does the rest: a start of 2 with
  // factor 1.5 ends at 3. The base start must come first, as it fills in startX_ and startY_.
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }
// Takes the reciprocal, so factor 4 becomes 0.25. A zero factor has none and stays 0 instead of
// dividing by zero.
ScaleBy* ScaleBy::reverse() const { return create(duration_, byX_ != 0 ? 1 / byX_ : 0, byY_ != 0 ? 1 / byY_ : 0); }

// --- MoveBy / MoveTo --------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createWithInit<MoveBy>([&](MoveBy* m) {
    m->delta_ = delta;
    return m->initWithDuration(duration);
  });
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  const Vec2 current = target_->getPosition();
  // Whatever else moved the node since the last update is added to the start, so several movements
  // on one node add up. With start 0 and delta 10, t = 0.5 sets 5; if the node is then pushed to
  // 7, the start becomes 2 and t = 1 lands on 12.
  start_ += current - previous_;
  const Vec2 next = start_ + delta_ * t;
  target_->setPosition(next);
  previous_ = next;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createWithInit<MoveTo>([&](MoveTo* m) {
    m->end_ = position;
    return m->initWithDuration(duration);
  });
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // The delta is known only now: from 4 to 10 it is 6. MoveBy::update() then does the moving, so
  // outside shifts during the run displace the end point too.
  delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }
// Where execution goes on after the assertion the result is null, for which a reversed Sequence,
// Spawn or Repeat puts in a zero-length wait through orNothing().
MoveTo* MoveTo::reverse() const {
  ENGINE_ASSERT(false, "MoveTo has no reverse");
  return nullptr;
}

// --- RotateBy ---------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle) {
  return createWithInit<RotateBy>([&](RotateBy* r) {
    r->delta_ = deltaAngle;
    return r->initWithDuration(duration);
  });
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // Computed from the recorded start alone, so unlike MoveBy it overwrites rotation set by others
  // while it runs.
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

// --- FadeTo / FadeIn / FadeOut ----------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  return createWithInit<FadeTo>([&](FadeTo* f) {
    f->to_ = opacity;
    return f->initWithDuration(duration);
  });
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
  // The cast truncates: from 0 to 255, t = 0.5 gives 127. From t = 1 on to_ itself is used, so the
  // fade ends exactly on it and an eased t above 1 cannot push the opacity past it.
  target_->setOpacity(static_cast<std::uint8_t>(t >= 1.0f ? to_ : value));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }
FadeTo* FadeTo::reverse() const { return create(duration_, from_); }

FadeIn* FadeIn::create(float duration) {
  return createWithInit<FadeIn>([&](FadeIn* f) {
    // Only the end is preset. The start is the opacity found by FadeTo::startWithTarget(), so a
    // half-visible node fades on from there.
    f->to_ = 255;
    return f->initWithDuration(duration);
  });
}
FadeIn* FadeIn::clone() const { return create(duration_); }
// Goes to 0 whatever the opacity was at the start, unlike FadeTo::reverse(), which returns to the
// recorded value.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
  return createWithInit<FadeOut>([&](FadeOut* f) {
    f->to_ = 0;
    return f->initWithDuration(duration);
  });
}
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine
