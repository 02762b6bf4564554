/*
 * Builds actions out of other actions: two run in turn or side by side, one repeated a number of
 * times or without end, and one aimed at a fixed node. The outer action converts its own progress
 * into that of the inner ones and calls their update(); RepeatForever instead steps its inner
 * action by time. Inner actions are retained for the life of the outer one, which also starts and
 * stops them, as they must be started before an update. Longer lists become nested pairs.
 */
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>
#include <engine/Repeat.hpp>
#include <engine/RepeatForever.hpp>
#include <engine/Sequence.hpp>
#include <engine/Spawn.hpp>
#include <engine/TargetedAction.hpp>

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace engine {
namespace {

// A null part is reported and stands for nothing (a zero-length wait).
FiniteTimeAction* orNothing(FiniteTimeAction* action) {
  ENGINE_ASSERT(action != nullptr, "null action in a composite");
  return action ? action : DelayTime::create(0);
}

// Folds the list from the left, so a, b, c becomes ((a, b), c). A pair needs two parts: a single
// action is padded with a zero-length wait, and an empty list becomes two of them.
template <typename Pair>
Pair* chain(const std::vector<FiniteTimeAction*>& list) {
  std::vector<FiniteTimeAction*> parts;
  for (auto* a : list) parts.push_back(orNothing(a));
  if (parts.empty()) return Pair::createWithTwoActions(DelayTime::create(0), DelayTime::create(0));
  if (parts.size() == 1) return Pair::createWithTwoActions(parts[0], DelayTime::create(0));
  Pair* result = Pair::createWithTwoActions(parts[0], parts[1]);
  for (std::size_t i = 2; i < parts.size(); ++i) result = Pair::createWithTwoActions(result, parts[i]);
  return result;
}

// The caller must end the arguments with a null pointer, since nothing else stops the loop. A null
// first argument gives an empty list.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
  std::vector<FiniteTimeAction*> list;
  for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
  return list;
}

void setPair(FiniteTimeAction* (&pair)[2], FiniteTimeAction* first, FiniteTimeAction* second) {
  first = orNothing(first);
  second = orNothing(second);
  // Both new parts are retained before the old ones are released, so passing in an action the pair
  // already holds does not destroy it.
  first->retain();
  second->retain();
  safeRelease(pair[0]);
  safeRelease(pair[1]);
  pair[0] = first;
  pair[1] = second;
}

}  // namespace

// --- ActionPair -------------------------------------------------------------------------------

template <typename Derived>
Derived* ActionPair<Derived>::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return createWithInit<Derived>([&](Derived* pair) { return pair->initWithTwoActions(first, second); });
}

template <typename Derived>
Derived* ActionPair<Derived>::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  auto list = collect(first, args);
  va_end(args);
  return chain<Derived>(list);
}

template <typename Derived>
Derived* ActionPair<Derived>::create(const std::vector<FiniteTimeAction*>& actions) {
  return chain<Derived>(actions);
}

template <typename Derived>
ActionPair<Derived>::~ActionPair() {
  safeRelease(actions_[0]);
  safeRelease(actions_[1]);
}

template <typename Derived>
bool ActionPair<Derived>::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  setPair(actions_, first, second);
  // Has to follow setPair(), because getDuration() is worked out from the parts.
  return initWithDuration(getDuration());
}

// The template members are defined in this source file, so each pair type must be instantiated
// here; a further one needs its own line.
template class ActionPair<Sequence>;
template class ActionPair<Spawn>;

// --- Sequence ---------------------------------------------------------------------------------

float Sequence::getDuration() const {
  return (actions_[0] ? actions_[0]->getDuration() : 0) + (actions_[1] ? actions_[1]->getDuration() : 0);
}

bool Sequence::isDone() const { return ActionInterval::isDone(); }

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  duration_ = getDuration();
  // The first part's share of the time: lengths 1 and 3 give 0.25. A total of zero gives 1, so the
  // update with t = 1 lands in the second branch and both parts run whole.
  split_ = duration_ > 0 ? actions_[0]->getDuration() / duration_ : 1.0f;
  // Means that no part has been started yet; otherwise last_ is the index of the part started
  // last.
  last_ = -1;
}

void Sequence::stop() {
  // Only the part started last can need this, as update() stops the other one when it changes
  // over.
  if (last_ >= 0 && actions_[last_]) actions_[last_]->stop();
  ActionInterval::stop();
}

void Sequence::step(float dt) { ActionInterval::step(dt); }

void Sequence::update(float t) {
  int found;
  float local;
  if (t < split_) {
    found = 0;
    local = split_ != 0 ? t / split_ : 1.0f;
  } else {
    found = 1;
    // A split of 1 leaves the second part no time, and the division would be by zero, so it is run
    // whole.
    local = split_ == 1 ? 1.0f : (t - split_) / (1 - split_);
  }
  if (found == 1) {
    if (last_ == -1) {
      // The first part was skipped over in one step: run it whole.
      actions_[0]->startWithTarget(target_);
      actions_[0]->update(1.0f);
      actions_[0]->stop();
    } else if (last_ == 0) {
      // Frames rarely fall exactly on the split, so the first part is brought to its very end
      // before the second starts.
      actions_[0]->update(1.0f);
      actions_[0]->stop();
    }
  } else if (last_ == 1) {
    // Progress can move backwards, for instance under an elastic ease; the second part is then
    // taken back to its beginning first.
    actions_[1]->update(0);
    actions_[1]->stop();
  }
  if (found == last_ && actions_[found]->isDone()) return;
  // A part is started only when its turn comes, so the second records the node as the first left
  // it.
  if (found != last_) actions_[found]->startWithTarget(target_);
  last_ = found;
  actions_[found]->update(std::min(1.0f, local));
}

Sequence* Sequence::clone() const { return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone()); }

// The order is swapped too: the reverse of a, b is b reversed, then a reversed.
Sequence* Sequence::reverse() const { return createWithTwoActions(actions_[1]->reverse(), actions_[0]->reverse()); }

// --- Spawn ------------------------------------------------------------------------------------

float Spawn::getDuration() const {
  return std::max(actions_[0] ? actions_[0]->getDuration() : 0, actions_[1] ? actions_[1]->getDuration() : 0);
}

bool Spawn::isDone() const { return ActionInterval::isDone(); }

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  duration_ = getDuration();
  for (int i = 0; i < 2; ++i) {
    finished_[i] = false;
    actions_[i]->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (auto* a : actions_) a->stop();
  ActionInterval::stop();
}

void Spawn::step(float dt) { ActionInterval::step(dt); }

void Spawn::update(float t) {
  for (int i = 0; i < 2; ++i) {
    if (finished_[i]) continue;
    const float d = actions_[i]->getDuration();
    // Rescales to the part's own length: with parts of 2 and 4, t = 0.25 is time 1, so the shorter
    // gets 0.5. A part without length gets 1 at the first update.
    const float local = (duration_ <= 0 || d <= 0) ? 1.0f : std::min(1.0f, t * duration_ / d);
    actions_[i]->update(local);
    // A finished part gets no more updates, so a callback in it is not called again each frame.
    if (local >= 1.0f) finished_[i] = true;
  }
}

Spawn* Spawn::clone() const { return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone()); }
Spawn* Spawn::reverse() const { return createWithTwoActions(actions_[0]->reverse(), actions_[1]->reverse()); }

// --- Repeat -----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  return createWithInit<Repeat>([&](Repeat* r) {
    r->inner_ = orNothing(action);
    r->inner_->retain();
    r->times_ = times;
    return r->initWithDuration(r->inner_->getDuration() * static_cast<float>(times));
  });
}

Repeat::~Repeat() { safeRelease(inner_); }

// Zero repetitions count as done even before the first step.
bool Repeat::isDone() const { return ActionInterval::isDone() || times_ == 0; }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  duration_ = inner_->getDuration() * static_cast<float>(times_);
  total_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  if (times_ == 0 || total_ >= times_) return;
  const float scaled = t * static_cast<float>(times_);
  // The cap keeps t = 1 from opening a round too many. With three repetitions, t = 0.5 scales to
  // 1.5, which is round 1 at progress 0.5.
  const unsigned int round = std::min(times_ - 1, static_cast<unsigned int>(std::floor(scaled)));
  // total_ counts completed rounds, and a long frame may complete several. Each is brought to its
  // end and restarted in turn, so a relative action such as MoveBy continues from where the last
  // round left the node.
  while (total_ < round) {
    inner_->update(1.0f);
    inner_->stop();
    inner_->startWithTarget(target_);
    ++total_;
  }
  if (t >= 1.0f) {
    inner_->update(1.0f);
    // Makes later updates return at once, so the last round is not finished twice.
    total_ = times_;
    return;
  }
  inner_->update(std::min(1.0f, scaled - static_cast<float>(round)));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

// --- RepeatForever ----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  ENGINE_ASSERT(action != nullptr, "null action");
  if (!action) return nullptr;
  return createWithInit<RepeatForever>([&](RepeatForever* r) {
    r->inner_ = action;
    action->retain();
    return r->initWithDuration(0);
  });
}

RepeatForever::~RepeatForever() { safeRelease(inner_); }

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  firstTick_ = false;
  inner_->step(dt);
  if (!inner_->isDone()) return;
  const float d = inner_->getDuration();
  // Time past the end goes into the next round, so the loop does not fall behind: length 1 and
  // elapsed 1.25 carry 0.25. It must be read before the restart, which sets the elapsed time back
  // to 0.
  float carry = inner_->getElapsed() - d;
  // Whole rounds missed in a long frame are skipped, not replayed: with length 1, a carry of 2.5
  // becomes 0.5.
  if (d > 0 && carry > d) carry = std::fmod(carry, d);
  inner_->startWithTarget(target_);
  if (d > 0 && carry > 0) inner_->step(carry);
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

// --- TargetedAction ---------------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  ENGINE_ASSERT(target != nullptr && action != nullptr, "a target and an action");
  if (!target || !action) return nullptr;
  return createWithInit<TargetedAction>([&](TargetedAction* t) {
    t->forcedTarget_ = target;
    // Keeps the node alive as long as this action, even if it leaves the scene meanwhile.
    target->retain();
    t->action_ = action;
    action->retain();
    return t->initWithDuration(action->getDuration());
  });
}

TargetedAction::~TargetedAction() {
  safeRelease(action_);
  safeRelease(forcedTarget_);
}

float TargetedAction::getDuration() const { return action_ ? action_->getDuration() : 0; }

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The outer action stays bound to the node it was run on, while the inner one is given the fixed
  // node instead.
  action_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop() {
  action_->stop();
  ActionInterval::stop();
}

void TargetedAction::update(float t) { action_->update(t); }

// The copy acts on the same node but has its own inner action, so the two do not share progress.
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, action_->clone()); }
TargetedAction* TargetedAction::reverse() const { return create(forcedTarget_, action_->reverse()); }

}  // namespace engine
