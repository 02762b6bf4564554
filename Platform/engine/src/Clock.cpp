/*
 * Supplies the current time and local calendar fields, from the system or from values set by hand.
 * Manual time and manual zone are separate atomic switches, so either can be used without the
 * other.
 */
#include <engine/Clock.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> manualTime{false};
std::atomic<std::int64_t> manualMicros{0};
std::atomic<bool> manualZone{false};
std::atomic<int> utcOffset{0};

std::int64_t systemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

Clock::LocalTime fromTm(const std::tm& t) {
  Clock::LocalTime out;
  // std::tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
  out.year = t.tm_year + 1900;
  out.month = t.tm_mon + 1;
  out.day = t.tm_mday;
  out.hour = t.tm_hour;
  out.minute = t.tm_min;
  out.second = t.tm_sec;
  out.weekday = t.tm_wday;
  out.yearDay = t.tm_yday;
  return out;
}

}  // namespace

std::int64_t Clock::nowMicros() { return manualTime.load() ? manualMicros.load() : systemMicros(); }

double Clock::now() { return static_cast<double>(nowMicros()) / 1e6; }

Clock::LocalTime Clock::localTime(double secondsSinceEpoch) {
  // Rounds down before the epoch too: -0.5 becomes -1, where a plain cast would give 0.
  std::time_t t = static_cast<std::time_t>(std::floor(secondsSinceEpoch));
  std::tm parts{};
  if (manualZone.load()) {
    // Shifting first makes the UTC fields read as local time: with an offset of 3600, second 0
    // gives 01:00:00.
    t += utcOffset.load();
    gmtime_r(&t, &parts);
  } else {
    localtime_r(&t, &parts);
  }
  return fromTm(parts);
}

Clock::LocalTime Clock::localNow() { return localTime(now()); }

void Clock::setMicros(std::int64_t micros) {
  // Stored before the flag, so a reader that sees manual time switched on does not get a stale
  // value.
  manualMicros.store(micros);
  manualTime.store(true);
}

void Clock::setTime(double seconds) { setMicros(static_cast<std::int64_t>(std::llround(seconds * 1e6))); }

void Clock::advance(double seconds) {
  // Time is first frozen at the present system time, then moved.
  if (!manualTime.load()) setMicros(systemMicros());
  manualMicros.fetch_add(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

void Clock::useSystemClock() { manualTime.store(false); }

bool Clock::isSystemClock() { return !manualTime.load(); }

void Clock::setUtcOffset(int seconds) {
  utcOffset.store(seconds);
  manualZone.store(true);
}

void Clock::useSystemZone() { manualZone.store(false); }

}  // namespace engine
