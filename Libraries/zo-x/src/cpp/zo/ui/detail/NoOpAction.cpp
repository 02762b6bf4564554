/*
 * Makes an action whose first step marks it done; clone and reverse return fresh ones, since it
 * has no settings to carry over.
 */
#include <zo/ui/detail/NoOpAction.hpp>

#include <engine/Create.hpp>

namespace zo::detail {

NoOpAction* NoOpAction::create() {
  return engine::createWithInit<NoOpAction>([](NoOpAction*) { return true; });
}

void NoOpAction::step(float) { done_ = true; }

NoOpAction* NoOpAction::clone() const { return create(); }

NoOpAction* NoOpAction::reverse() const { return create(); }

}  // namespace zo::detail
