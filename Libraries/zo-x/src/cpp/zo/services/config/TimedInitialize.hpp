#pragma once

#include <zo/core/Task.hpp>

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

  static core::Task<void> race(std::int32_t timeOut, std::function<core::Task<bool>()> initialize);
};

}  // namespace zo::services
