#pragma once

#include <cstdint>

namespace zo::ads {

/// Durations of the ad layer come from configuration; a negative one is read as 0.
class NonNegative {
 public:
  /// `value`, or 0 with a warning naming `what` when it is negative.
  static float seconds(float value, const char* what);
  /// The same for whole seconds, as the configuration reads them.
  static std::int32_t seconds(std::int32_t value, const char* what);
};

}  // namespace zo::ads
