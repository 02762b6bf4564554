#pragma once

#include <zo/ads/ICapper.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace zo::services {

/// An interval of an ad object ("interval", "load_interval"): whole seconds, or absent.
class IntervalConfig {
 public:
  /// Reads `key` of the ad object when it is there; a negative number is read as 0 (warning).
  IntervalConfig(const nlohmann::json& ad, const char* key);

  /// A `Capper` of the interval, or a `LockCapper` (never capped by time) when there is none.
  std::shared_ptr<ads::ICapper> create() const;

  const std::optional<std::int32_t>& seconds() const { return seconds_; }

 private:
  std::optional<std::int32_t> seconds_;
};

}  // namespace zo::services
