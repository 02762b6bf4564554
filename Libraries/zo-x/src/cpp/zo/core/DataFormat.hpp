#pragma once

// The key arguments of a data item: the types passed after the value, whose text (written one
// after another by `zo::toString`) is the item's key. `DataFormat<>` has no arguments and the
// empty key.

#include <zo/core/ToString.hpp>

#include <string>

namespace zo {

template <class... Args>
struct DataFormat {
  static std::string key(const Args&... args) { return zo::toString(args...); }
};

}  // namespace zo
