#pragma once

namespace zo::core {

/// Answer of a tracking-authorization request. On this platform no request is made: the answer
/// is always 4.
enum class TrackingAuthorizationStatus : int {
  NotSupported = 4,
};

}  // namespace zo::core
