/*
 * Reports capped while a timed flag or a manual lock is set; a detached coroutine clears the flag
 * after the interval.
 */
#include <zo/ads/Capper.hpp>
#include <zo/ads/NonNegative.hpp>
#include <zo/core/Delay.hpp>
#include <zo/core/CompleteAsynchronously.hpp>

namespace zo::ads {

Capper::Capper(float interval)
    : interval_(NonNegative::seconds(interval, "interval")), capped_(std::make_shared<bool>(false)) {}

bool Capper::isCapped() const { return *capped_ || locked_; }

void Capper::cap() {
  *capped_ = true;
  core::noAwait(release(capped_, interval_));
}

void Capper::lock() { locked_ = true; }

void Capper::unlock() { locked_ = false; }

// Static, with parameters taken by value: the coroutine frame owns its copies and never touches a
// capper destroyed during the delay.
core::Task<void> Capper::release(std::weak_ptr<bool> capped, float interval) {
  co_await core::Delay(interval);
  if (auto flag = capped.lock()) {
    *flag = false;
  }
}

}  // namespace zo::ads
