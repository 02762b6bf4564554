/*
 * Bends the progress of a wrapped interval action: the wrapper runs on its own clock, passes t
 * through the subclass's ease() and gives the result to the inner action's update(). The inner
 * action is retained, and start and stop are passed on to it. Clones and reversals wrap a clone or
 * reversal of the inner action; the sine and elastic curves swap their in and out forms on
 * reversal.
 */
#include <engine/ActionEase.hpp>
#include <engine/Create.hpp>
#include <engine/EaseElasticIn.hpp>
#include <engine/EaseElasticOut.hpp>
#include <engine/EaseIn.hpp>
#include <engine/EaseSineIn.hpp>
#include <engine/EaseSineOut.hpp>
#include <engine/Log.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

template <typename T, typename Setup>
T* makeEase(ActionInterval* inner, Setup&& setup) {
  ENGINE_ASSERT(inner != nullptr, "null inner action");
  if (!inner) return nullptr;
  return createWithInit<T>([&](T* e) {
    setup(e);
    return e->initWithAction(inner);
  });
}

}  // namespace

ActionEase::~ActionEase() { safeRelease(inner_); }

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  // Retained before the old one is released, so passing the action already held cannot destroy it
  // in between.
  action->retain();
  safeRelease(inner_);
  inner_ = action;
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read afresh at each start, so a change of the inner duration since init is followed.
  duration_ = inner_->getDuration();
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// The ends bypass the curve so that the inner action gets exactly 0 and 1; with period 0.3 the
// elastic-out formula would leave it at about 1.0005.
void ActionEase::update(float t) { inner_->update(t <= 0.0f || t >= 1.0f ? t : ease(t)); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  return makeEase<EaseSineIn>(action, [](EaseSineIn*) {});
}
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(inner_->reverse()); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  return makeEase<EaseSineOut>(action, [](EaseSineOut*) {});
}
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }
ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(inner_->reverse()); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  return makeEase<EaseElasticOut>(action, [&](EaseElasticOut* e) { e->period_ = period; });
}
// Swings around 1 with an amplitude that halves every 0.1 of t, so the inner action must cope with
// progress above 1.
float EaseElasticOut::ease(float t) const {
  const float p = period_;
  return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * kPi * 2 / p) + 1;
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
ActionEase* EaseElasticOut::reverse() const { return EaseElasticIn::create(inner_->reverse(), period_); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
  return makeEase<EaseElasticIn>(action, [&](EaseElasticIn* e) { e->period_ = period; });
}
float EaseElasticIn::ease(float t) const {
  const float p = period_;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * kPi * 2 / p);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
ActionEase* EaseElasticIn::reverse() const { return EaseElasticOut::create(inner_->reverse(), period_); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return makeEase<EaseIn>(action, [&](EaseIn* e) { e->rate_ = rate; });
}
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
// Inverts the exponent: rate 2 becomes 0.5. Rate 0 has no inverse and falls back to 1, which is
// linear.
ActionEase* EaseIn::reverse() const { return EaseIn::create(inner_->reverse(), rate_ != 0 ? 1 / rate_ : 1); }

}  // namespace engine
