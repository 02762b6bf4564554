#pragma once

#include <zo/core/Task.hpp>

#include <functional>

namespace zo::ads {

/// Runs a failing operation again and again with growing waits until it succeeds or is stopped.
class IRetrier {
 public:
  /// One attempt; true on success.
  using Operation = std::function<core::Task<bool>()>;

  virtual ~IRetrier() = default;

  /// Runs the retry loop; completes when it ends, at once when a loop already runs. Keeps a
  /// reference to `operation`: the caller keeps it alive until the task completes.
  virtual core::Task<void> process(const Operation& operation) = 0;
  /// Asks a running loop to end at its next check (after its current wait).
  virtual void stop() = 0;
};

}  // namespace zo::ads
