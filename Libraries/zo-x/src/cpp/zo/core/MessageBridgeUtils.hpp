#pragma once

#include <string>

namespace zo::core {

class MessageBridgeUtils {
 public:
  /// Calls the host's com/zo/internal/MessageBridgeKt.zo_staticCall on the calling thread and
  /// returns its reply ("" for null or when the host method throws). Text that is not valid UTF-8
  /// throws std::range_error.
  static std::string call(const std::string& tag, const std::string& message);
};

}  // namespace zo::core
