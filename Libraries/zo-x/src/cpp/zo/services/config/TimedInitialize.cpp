/*
 * Limits the wait for a network's initialise by racing it against a pause, and reads the length of
 * that pause from the network's entry.
 */
#include <zo/core/Delay.hpp>
#include <zo/core/WhenAny.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/TimedInitialize.hpp>

namespace zo::services {
namespace {

core::Task<void> pause(float seconds) { co_await core::Delay(seconds); }

// Gives the initialise the same `Task<void>` form as the pause. The function is taken by value, so
// the coroutine keeps its own copy alive when it runs on after the race has ended.
core::Task<void> ignoreResult(std::function<core::Task<bool>()> initialize) {
  auto started = initialize();
  co_await started;
}

}  // namespace

std::int32_t TimedInitialize::timeOut(const nlohmann::json& network) {
  return network.contains("time_out") ? AdsConfigUtils::toSeconds(network.at("time_out"), "time_out") : DefaultTimeOut;
}

core::Task<void> TimedInitialize::race(std::int32_t timeOut, std::function<core::Task<bool>()> initialize) {
  const auto seconds = static_cast<float>(timeOut);
  auto raced = core::whenAny([seconds] { return pause(seconds); },
                             [initialize = std::move(initialize)] { return ignoreResult(initialize); });
  co_await raced;
}

core::Task<bool> TimedInitialize::notStarted() { co_return false; }

}  // namespace zo::services
