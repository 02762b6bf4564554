#pragma once

#include <zo/ads/IRetrier.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zo::services {

/// The retry loop of an ad object ("reload_params"): initial delay, multiplier and maximum
/// delay, whole numbers, in this order.
class RetrierConfig {
 public:
  /// Reads `key` of the ad object when it is there: an array of numbers, each negative one read
  /// as 0 (warning).
  RetrierConfig(const nlohmann::json& ad, const char* key);

  /// A `Retrier` of the first three numbers (further ones are ignored), or a `NullRetrier` when
  /// there are fewer than three or none.
  std::shared_ptr<ads::IRetrier> create() const;

  const std::optional<std::vector<std::int32_t>>& values() const { return values_; }

 private:
  std::optional<std::vector<std::int32_t>> values_;
};

}  // namespace zo::services
