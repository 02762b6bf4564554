/*
 * Formats printf-style lines and passes them, with a level and a tag, to a replaceable sink. The
 * variadic entry points each open a va_list and meet in the va_list overload of log, the one place
 * that checks the enabled flag and the sink.
 */
#include <zo/core/Logger.hpp>

#include <zo/core/Format.hpp>
#include <zo/core/Log.hpp>

namespace zo::core {
namespace {

void platformSink(const LogLevel& level, const std::string& tag, const std::string& message) {
  zo::core::log(level, tag, message);
}

}  // namespace

Logger::Logger(const std::string& tag) : Logger(tag, platformSink) {}

Logger::Logger(const std::string& tag, const Sink& sink) : enabled_(true), tag_(tag), sink_(sink) {}

Logger& Logger::getSystemLogger() {
  // Never destroyed: objects destroyed at process exit may still log through it.
  static Logger* logger = new Logger("zo_x");
  return *logger;
}

void Logger::setSystemLogger(const Logger& logger) {
  Logger& system = getSystemLogger();
  system.enabled_ = logger.enabled_;
  system.tag_ = logger.tag_;
  system.sink_ = logger.sink_;
}

// The empty sink is what silences it: enabled_ is true here, and setEnabled(true) cannot make it
// write.
Logger Logger::nullLogger() { return Logger(std::string(), Sink()); }

void Logger::setEnabled(bool enabled) { enabled_ = enabled; }

// `format` is taken by value because va_start on a parameter of reference type is undefined
// behaviour.
void Logger::log(const LogLevel& level, std::string format, ...) {
  va_list args;
  va_start(args, format);
  log(level, std::move(format), args);
  va_end(args);
}

void Logger::log(const LogLevel& level, std::string format, va_list args) {
  if (!enabled_ || !sink_) return;
  const std::string message = zo::core::format(std::move(format), args);
  sink_(level, tag_, message);
}

// The six level operations share one shape: forward the variadic arguments with the level.
#define ZO_LOGGER_LEVEL(name, level)               \
  void Logger::name(std::string format, ...) {     \
    va_list args;                                  \
    va_start(args, format);                        \
    log(LogLevel::level, std::move(format), args); \
    va_end(args);                                  \
  }
// wtf logs at Assert, which the platform sink turns into priority 5 + 2 = 7.
ZO_LOGGER_LEVEL(verbose, Verbose)
ZO_LOGGER_LEVEL(debug, Debug)
ZO_LOGGER_LEVEL(info, Info)
ZO_LOGGER_LEVEL(warn, Warn)
ZO_LOGGER_LEVEL(error, Error)
ZO_LOGGER_LEVEL(wtf, Assert)
#undef ZO_LOGGER_LEVEL

}  // namespace zo::core
