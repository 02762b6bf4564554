/*
 * Gives actions their shared life cycle: starting binds a target and rewinds the clock, step()
 * turns elapsed time into a progress of at most 1 for update(), and stop() unbinds the target.
 */
#include <engine/Action.hpp>
#include <engine/ActionInstant.hpp>
#include <engine/ActionInterval.hpp>

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1.0f);
}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = duration < 0 ? 0 : duration;
  elapsed_ = 0;
  firstTick_ = true;
  return true;
}

// Without the firstTick_ test a zero-length action would count as done before its first step, as 0
// >= 0 holds from the start.
bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ >= getDuration(); }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  firstTick_ = false;
  elapsed_ += dt;
  const float duration = getDuration();
  update(duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f);
}

}  // namespace engine
