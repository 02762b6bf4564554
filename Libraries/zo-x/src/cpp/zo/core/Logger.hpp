#pragma once

#include <zo/core/ILogger.hpp>
#include <zo/core/LogLevel.hpp>

#include <cstdarg>
#include <functional>
#include <string>

namespace zo::core {

/// A tagged logger that formats a line and hands it to its sink. It has no level threshold: the
/// platform log filters. A disabled logger, or one with an empty sink, formats nothing.
///
/// Two loggers exist at run time: the system logger (tag "zo_x", made on first use) and the
/// plugin logger (tag "zo-x", made at library start-up).
class Logger : public ILogger {
 public:
  using Sink = std::function<void(const LogLevel& level, const std::string& tag, const std::string& message)>;

  /// A logger on the platform sink.
  explicit Logger(const std::string& tag);
  Logger(const std::string& tag, const Sink& sink);

  /// The process-wide system logger; every call returns the same object.
  static Logger& getSystemLogger();
  /// Copies the enabled flag, tag and sink of `logger` into the system logger, which stays the
  /// same object, so references handed out earlier see the change.
  static void setSystemLogger(const Logger& logger);
  /// A logger that logs nothing.
  static Logger nullLogger();

  void setEnabled(bool enabled);

  void log(const LogLevel& level, std::string format, ...);
  void log(const LogLevel& level, std::string format, va_list args);

  void verbose(std::string format, ...) override;
  void debug(std::string format, ...) override;
  void info(std::string format, ...) override;
  void warn(std::string format, ...) override;
  void error(std::string format, ...) override;
  void wtf(std::string format, ...) override;

 private:
  bool enabled_;
  std::string tag_;
  Sink sink_;
};

}  // namespace zo::core
