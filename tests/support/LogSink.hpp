#pragma once

#include <zo/core/LogLevel.hpp>
#include <zo/core/Logger.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zo::testing {

/// Keeps the lines of the loggers made from it (level, tag, text). Thread-safe.
class LogSink {
 public:
  struct Line {
    zo::core::LogLevel level;
    std::string tag;
    std::string text;
  };

  LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  /// A sink that writes here; it stays valid after this object is gone (it then drops lines).
  zo::core::Logger::Sink sink() const;
  /// A logger on this sink.
  zo::core::Logger makeLogger(const std::string& tag = "zo-x") const;

  std::vector<Line> lines() const;
  /// Lines whose text contains `fragment` (at `level` only, when given).
  std::size_t count(const std::string& fragment) const;
  std::size_t count(const std::string& fragment, zo::core::LogLevel level) const;
  void clear();

 private:
  struct Store {
    std::mutex mutex;
    std::vector<Line> lines;
  };
  std::shared_ptr<Store> store_;
};

}  // namespace zo::testing
