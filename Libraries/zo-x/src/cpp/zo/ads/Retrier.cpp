/*
 * Repeats an operation with growing, jittered waits until it reports success or a stop is seen.
 * The loop is a static coroutine that never touches the retrier itself: it gets copies of the
 * numbers and a weak pointer to the two flags. Those flags are the only link between a running
 * loop and stop().
 */
#include <zo/ads/NonNegative.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/core/Delay.hpp>
#include <zo/core/Random.hpp>
#include <zo/core/ScopeGuard.hpp>

#include <algorithm>
#include <cmath>

namespace zo::ads {

Retrier::Retrier(float initialDelay, float multiplier, float maximumDelay)
    : initialDelay_(NonNegative::seconds(initialDelay, "initial delay")),
      multiplier_(multiplier),
      maximumDelay_(NonNegative::seconds(maximumDelay, "maximum delay")),
      state_(std::make_shared<State>()) {}

core::Task<void> Retrier::process(const Operation& operation) {
  // The operation travels by reference, so it has to outlive the returned task.
  return loop(state_, initialDelay_, multiplier_, maximumDelay_, operation);
}

void Retrier::stop() {
  // A stop while idle leaves no mark, so it cannot cancel a later loop.
  if (state_->processing) {
    state_->stopRequested = true;
  }
}

bool Retrier::isProcessing() const { return state_->processing; }

float Retrier::jitter() { return jitter(static_cast<std::uint32_t>(core::Random::getRandomEngine()())); }

float Retrier::jitter(std::uint32_t x) {
  const float u = static_cast<float>(x) * 0x1p-32f;
  return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

core::Task<void> Retrier::loop(std::weak_ptr<State> weakState, float initialDelay, float multiplier, float maximumDelay,
                               const Operation& operation) {
  {
    // The strong reference ends with this block, so a waiting loop does not keep the state alive.
    const auto state = weakState.lock();
    if (!state || state->processing) {
      co_return;
    }
    state->processing = true;
    state->stopRequested = false;
  }
  // Armed only after the check above: a second call that finds a loop running returns without
  // clearing that loop's flags.
  core::ScopeGuard ended([weakState] {
    if (const auto state = weakState.lock()) {
      state->processing = false;
      state->stopRequested = false;
    }
  });
  float delay = initialDelay;
  for (;;) {
    co_await core::Delay(delay + jitter());
    {
      const auto state = weakState.lock();
      if (!state || state->stopRequested) {
        co_return;
      }
    }
    if (co_await operation()) {
      co_return;
    }
    // With an initial delay of 1, a multiplier of 2 and a maximum of 5, the waits before jitter
    // are 1, 2, 4, 5, 5.
    delay = maximumDelay < delay * multiplier ? maximumDelay : delay * multiplier;
    // A negative multiplier from configuration must not turn into a negative wait.
    delay = std::max(delay, 0.0f);
  }
}

}  // namespace zo::ads
