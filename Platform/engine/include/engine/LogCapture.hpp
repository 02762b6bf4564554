#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// The desktop log sink's memory: every line written through the engine's log (and through
/// `writeLog`, which the library's platform logger uses) is kept here for tests to read.
/// Thread-safe; lines from any thread are kept in the order they were written.
class LogCapture {
 public:
  struct Entry {
    int priority;
    std::string tag;
    std::string message;
  };

  static std::vector<Entry> entries();
  static void clear();
  /// Lines whose message contains `text` (all priorities when `priority` is negative).
  static std::size_t count(const std::string& text, int priority = -1);
  /// Assertion reports written since the last clear.
  static std::size_t assertionCount();
  /// Whether lines are also written to standard error (default true).
  static void setEcho(bool echo);

  static void append(int priority, const std::string& tag, const std::string& message);
};

}  // namespace engine
