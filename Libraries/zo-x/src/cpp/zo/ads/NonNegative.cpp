/*
 * Clamps negative durations to zero with a logged warning and passes other values through.
 */
#include <zo/ads/NonNegative.hpp>
#include <zo/core/Logger.hpp>

namespace zo::ads {

float NonNegative::seconds(float value, const char* what) {
  // Only values below zero are replaced: -2.5 becomes 0, while NaN compares false and is returned
  // unchanged.
  if (value < 0.0f) {
    core::Logger::getSystemLogger().warn("%s: negative %s %f read as 0", __PRETTY_FUNCTION__, what,
                                         static_cast<double>(value));
    return 0.0f;
  }
  return value;
}

std::int32_t NonNegative::seconds(std::int32_t value, const char* what) {
  if (value < 0) {
    core::Logger::getSystemLogger().warn("%s: negative %s %d read as 0", __PRETTY_FUNCTION__, what, value);
    return 0;
  }
  return value;
}

}  // namespace zo::ads
