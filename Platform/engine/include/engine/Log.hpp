#pragma once

// The engine's log and its assertion report.
//
// Every line goes to one sink chosen at build time: the Android log on Android; on the desktop,
// standard error plus an in-memory capture (LogCapture) that tests read. Priorities use the
// Android numbers (2 verbose ... 7 fatal), so a line keeps its meaning on either platform.

#include <string>

namespace engine {

enum class LogPriority : int {
  Unknown = 0,
  Default = 1,
  Verbose = 2,
  Debug = 3,
  Info = 4,
  Warn = 5,
  Error = 6,
  Fatal = 7,
  Silent = 8,
};

/// The lowest priority the log lets through (default `Unknown`: every line). A line below it is
/// neither formatted nor written; `isLoggable` lets a caller skip gathering what a line would show.
void setLogPriority(LogPriority lowest);
LogPriority getLogPriority();
bool isLoggable(LogPriority priority);

/// The tag of the lines written by `log`.
inline constexpr const char* kLogTag = "engine";

/// printf-style debug line under the engine's tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// printf-style line with an explicit priority and tag.
void logWithPriority(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// One finished line to the platform log (the text is written as is, a '%' stays a '%').
/// `priority` is an Android priority number; any value is passed through.
void writeLog(int priority, const std::string& tag, const std::string& message);

/// The assertion report: one error line "<source> function:<function> line:<line>", where source
/// is the file's path below the project root without its extension. Never aborts.
void reportAssertion(const char* file, const char* function, int line);

}  // namespace engine

/// Checks a precondition; on failure writes the assertion report and goes on. `message` documents
/// the precondition in the source only: the report is exactly one line.
#define ENGINE_ASSERT(condition, message)                      \
  do {                                                         \
    if (!(condition)) {                                        \
      ::engine::reportAssertion(__FILE__, __func__, __LINE__); \
    }                                                          \
  } while (false)
