#pragma once

#include <cstdarg>
#include <string>

namespace zo::core {

/// printf-style formatting into a string. The format is taken by value so that the variadic
/// forms can share one signature with the logger's operations.
std::string format(std::string format, ...);
std::string format(std::string format, va_list args);

}  // namespace zo::core
