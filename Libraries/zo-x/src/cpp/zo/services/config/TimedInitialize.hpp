#pragma once

#include <zo/core/Task.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

namespace zo::services {

/// The wait of the networks whose initialise is limited in time: the first of the initialise and
/// a pause of the time-out. The pause starts first; the initialise is started all the same, runs
/// on by itself when the pause ends first, and its result is dropped.
class TimedInitialize {
 public:
  /// The configured "time_out" when there is none.
  static constexpr std::int32_t DefaultTimeOut = 30;

  /// A network object's "time_out" in seconds (a negative one read as 0, with a warning), or
  /// DefaultTimeOut without the key.
  static std::int32_t timeOut(const nlohmann::json& network);

  static core::Task<void> race(std::int32_t timeOut, std::function<core::Task<bool>()> initialize);

  /// The initialise of a bridge that is gone: false at once.
  static core::Task<bool> notStarted();
};

}  // namespace zo::services
