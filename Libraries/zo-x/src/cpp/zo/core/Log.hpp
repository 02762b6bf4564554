#pragma once

#include <zo/core/LogLevel.hpp>

#include <string>

namespace zo::core {

/// Writes one finished line to the platform log with the priority of `level`. The message is
/// never used as a format, so a '%' in it is printed as it stands.
void log(LogLevel level, const std::string& tag, const std::string& message);

}  // namespace zo::core
