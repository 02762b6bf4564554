#include <zo/core/Format.hpp>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zo::core {

std::string format(std::string fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string result = format(std::move(fmt), args);
  va_end(args);
  return result;
}

// The buffer starts at twice the format's length. A count that does not fit makes the next buffer
// exactly count + 1 bytes. vsnprintf reports an encoding error with a negative count; the buffer
// is then enlarged once, and if that fails too the format text itself is returned, so a broken
// argument can never make this loop for ever.
std::string format(std::string fmt, va_list args) {
  std::size_t size = fmt.size() * 2;
  bool retriedError = false;
  for (;;) {
    std::vector<char> buffer(size, '\0');
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer.data(), size, fmt.c_str(), copy);
    va_end(copy);
    if (n >= 0 && static_cast<std::size_t>(n) < size) {
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    }
    if (n < 0) {
      if (retriedError) return fmt;
      retriedError = true;
      size = size * 2 + 1;
    } else {
      size = static_cast<std::size_t>(n) + 1;
    }
  }
}

}  // namespace zo::core
