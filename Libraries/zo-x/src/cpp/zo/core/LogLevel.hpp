#pragma once

namespace zo::core {

/// Severity of a library log line. Held in 32 bits; values outside 0..5 may reach the platform
/// log through casts and map to priority 0 there.
enum class LogLevel : int {
  Verbose = 0,
  Debug = 1,
  Info = 2,
  Warn = 3,
  Error = 4,
  Assert = 5,
};

/// The platform log priority of a level: level + 2 for the six levels (2 verbose ... 7 fatal, the
/// Android scale), 0 for any other value.
constexpr int getLogLevelPriority(LogLevel level) {
  const int value = static_cast<int>(level);
  return value >= 0 && value <= 5 ? value + 2 : 0;
}

}  // namespace zo::core
