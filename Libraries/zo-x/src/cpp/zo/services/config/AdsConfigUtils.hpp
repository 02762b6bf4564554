#pragma once

#include <zo/ads/AdFormat.hpp>
#include <zo/ads/AdNetwork.hpp>
#include <zo/ads/IAd.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace zo::services {

/// The configuration's strings, kinds and number reading.
class AdsConfigUtils {
 public:
  /// The network or format of a configuration string (exact, case-sensitive); `Null` for any other.
  static ads::AdNetwork parseNetwork(const std::string& text);
  static ads::AdFormat parseFormat(const std::string& text);
  static const char* toString(ads::AdNetwork network);
  static const char* toString(ads::AdFormat format);

  static bool isBanner(ads::AdFormat format);
  static bool isFullScreen(ads::AdFormat format);
  /// A new ad that never loads, of the format's kind: `NullBannerAd`, `NullFullScreenAd`, or a
  /// plain `NullAd` for the `Null` format.
  static std::shared_ptr<ads::IAd> nullAdOf(ads::AdFormat format);

  /// A JSON number as a 32-bit integer, a fraction cut toward zero. Anything but a number is the
  /// JSON library's type error, a number outside the 32-bit range its out-of-range error.
  static std::int32_t toInt32(const nlohmann::json& value);
  /// `toInt32` of a number of seconds; a negative one is read as 0, with a warning naming `key`.
  static std::int32_t toSeconds(const nlohmann::json& value, const char* key);
};

}  // namespace zo::services
