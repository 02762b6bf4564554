#pragma once

#include <string>

namespace zo::core {

/// printf-style logger, one operation per level. The format is a std::string taken by value and
/// followed by the printf arguments; outside text always goes in as an argument, never as the
/// format.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void verbose(std::string format, ...) = 0;
  virtual void debug(std::string format, ...) = 0;
  virtual void info(std::string format, ...) = 0;
  virtual void warn(std::string format, ...) = 0;
  virtual void error(std::string format, ...) = 0;
  virtual void wtf(std::string format, ...) = 0;
};

}  // namespace zo::core
