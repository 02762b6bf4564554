#pragma once

// The key arguments of a data item: the types passed after the value, whose text (written one
// after another by `zo::toString`) is the item's key. `DataFormat<>` has no arguments and the
// empty key.

#include <sstream>
#include <string>

namespace zo {

template <class... Args>
struct DataFormat {
  static std::string key(const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string();
    } else {
      std::ostringstream stream;
      (stream << ... << args);
      return stream.str();
    }
  }
};

}  // namespace zo
