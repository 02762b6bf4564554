#pragma once

#include <engine/CallFunc.hpp>
#include <engine/Create.hpp>
#include <engine/DelayTime.hpp>
#include <engine/FiniteTimeAction.hpp>
#include <engine/Log.hpp>

#include <zo/ui/detail/NoOpAction.hpp>

// The step rule that zo::Sequence and zo::Spawn share.

namespace zo::detail {

template <typename Pair>
Pair* createGrowingPair() {
  return engine::createWithInit<Pair>(
      [](Pair* pair) { return pair->initWithTwoActions(NoOpAction::create(), NoOpAction::create()); });
}

/// Step `steps` of a growing pair: 0 replaces the first part, 1 the second, and from 2 on the
/// current pair is nested (through `add`, the pair's own step) into a new pair that becomes the
/// first part, with `action` as the second.
template <typename Pair, typename Add>
void grow(Pair& self, engine::FiniteTimeAction* (&parts)[2], int& steps, engine::FiniteTimeAction* action, Add add) {
  ENGINE_ASSERT(action != nullptr, "a step needs an action");
  if (!action) return;
  // The current parts stay alive while they are re-paired.
  engine::FiniteTimeAction* first = parts[0];
  engine::FiniteTimeAction* second = parts[1];
  first->retain();
  second->retain();
  if (steps == 0) {
    self.initWithTwoActions(action, second);
  } else if (steps == 1) {
    self.initWithTwoActions(first, action);
  } else {
    Pair* nested = createGrowingPair<Pair>();
    add(nested, first);
    add(nested, second);
    self.initWithTwoActions(nested, action);
  }
  first->release();
  second->release();
  ++steps;
}

}  // namespace zo::detail
