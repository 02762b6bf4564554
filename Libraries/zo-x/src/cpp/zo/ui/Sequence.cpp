#include <zo/ui/Sequence.hpp>
#include <zo/ui/detail/GrowingPair.hpp>

namespace zo {

Sequence* Sequence::create() { return detail::createGrowingPair<Sequence>(); }

Sequence* Sequence::then(engine::FiniteTimeAction* action) {
  detail::grow<Sequence>(*this, actions_, steps_, action,
                         [](Sequence* nested, engine::FiniteTimeAction* part) { nested->then(part); });
  return this;
}

Sequence* Sequence::delay(float seconds) { return then(engine::DelayTime::create(seconds)); }

Sequence* Sequence::then(const std::function<void()>& function) { return then(engine::CallFunc::create(function)); }

}  // namespace zo
