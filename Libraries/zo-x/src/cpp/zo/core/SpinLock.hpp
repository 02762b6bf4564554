#pragma once

#include <atomic>

namespace zo::core {

/// A one-byte test-and-set spin lock for state that is held only for single updates (the
/// main-thread queue, the delayed-callback table, each lambda awaiter's state). Never hold it while
/// user code or the host runs.
class SpinLock {
 public:
  void lock() noexcept {
    // Acquire on the winning exchange pairs with the release in unlock(). Between attempts only
    // read, so that waiting threads do not keep the cache line bouncing.
    while (flag_.exchange(true, std::memory_order_acquire)) {
      while (flag_.load(std::memory_order_relaxed)) {
      }
    }
  }
  void unlock() noexcept { flag_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> flag_{false};
};

}  // namespace zo::core
