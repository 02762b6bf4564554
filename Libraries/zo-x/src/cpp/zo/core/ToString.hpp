#pragma once

#include <sstream>
#include <string>

namespace zo {

/// Writes the arguments one after another, with a stream's default formatting and no separator:
/// `toString(42, ".png")` is "42.png", no arguments give "". Each instantiation reuses one stream
/// per thread; it must not be re-entered from an argument's output operator.
///
/// Note: `zo::toString(true)` is "1" (stream formatting), while `zo::core::toString(true)` is
/// "true" (the bridge encoding). Qualify the call.
template <class... Args>
std::string toString(const Args&... args) {
  thread_local std::ostringstream stream;
  stream.str(std::string());
  stream.clear();
  ((stream << args), ...);
  return stream.str();
}

}  // namespace zo
