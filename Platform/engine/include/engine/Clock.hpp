#pragma once

#include <cstdint>

namespace engine {

/// The one wall clock of the program. Nothing else reads the system clock, so tests can set the
/// time and the zone and get reproducible seeds, days and dates.
///
/// By default it follows the system clock and the system's time zone. `setMicros` (or `setTime`)
/// freezes it at a given instant, from which only `advance` moves it; `setUtcOffset` fixes the
/// zone used by `localTime`. `useSystemClock` / `useSystemZone` return to the defaults.
/// Thread-safe.
class Clock {
 public:
  /// A broken-down local date and time.
  struct LocalTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..60
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int yearDay = 0;  // 0..365
  };

  /// Microseconds since the epoch.
  static std::int64_t nowMicros();
  /// Seconds since the epoch.
  static double now();
  /// The date and time of `secondsSinceEpoch` in the clock's zone.
  static LocalTime localTime(double secondsSinceEpoch);
  /// `localTime(now())`.
  static LocalTime localNow();

  static void setMicros(std::int64_t microsSinceEpoch);
  static void setTime(double secondsSinceEpoch);
  /// Moves a set clock forward (or back, for a negative value); a system clock is first frozen at
  /// the current system time.
  static void advance(double seconds);
  static void useSystemClock();
  static bool isSystemClock();

  /// Local time = UTC + offset.
  static void setUtcOffset(int seconds);
  static void useSystemZone();
};

}  // namespace engine
