#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zo::ads {

/// Whole native pixels, as banners send them to the host.
class Pixels {
 public:
  /// Drops the fraction (toward zero). NaN reads as 0 and values beyond the int range are
  /// clamped to it, so a bad ratio or caller arithmetic can never reach an undefined conversion.
  static std::int32_t truncate(float value) {
    if (std::isnan(value)) {
      return 0;
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // 2^31 is exact in float; every float below it converts safely.
    if (value >= 2147483648.0f) {
      return highest;
    }
    if (value <= -2147483648.0f) {
      return lowest;
    }
    return static_cast<std::int32_t>(value);
  }

  /// a - b, clamped to the int range instead of overflowing.
  static std::int32_t subtract(std::int32_t a, std::int32_t b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    if (difference > std::numeric_limits<std::int32_t>::max()) {
      return std::numeric_limits<std::int32_t>::max();
    }
    if (difference < std::numeric_limits<std::int32_t>::min()) {
      return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(difference);
  }
};

}  // namespace zo::ads
