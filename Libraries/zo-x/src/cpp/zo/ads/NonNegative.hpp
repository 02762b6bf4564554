#pragma once

namespace zo::ads {

/// Durations of the ad layer come from configuration; a negative one is read as 0.
class NonNegative {
 public:
  /// `value`, or 0 with a warning naming `what` when it is negative.
  static float seconds(float value, const char* what);
};

}  // namespace zo::ads
