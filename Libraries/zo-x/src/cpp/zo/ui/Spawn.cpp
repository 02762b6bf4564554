#include <zo/ui/Spawn.hpp>
#include <zo/ui/detail/GrowingPair.hpp>

namespace zo {

Spawn* Spawn::create() { return detail::createGrowingPair<Spawn>(); }

Spawn* Spawn::with(engine::FiniteTimeAction* action) {
  detail::grow<Spawn>(*this, actions_, steps_, action,
                      [](Spawn* nested, engine::FiniteTimeAction* part) { nested->with(part); });
  return this;
}

Spawn* Spawn::delay(float seconds) { return with(engine::DelayTime::create(seconds)); }

Spawn* Spawn::with(const std::function<void()>& function) { return with(engine::CallFunc::create(function)); }

}  // namespace zo
