#pragma once

#include <zo/core/ScopeGuard.hpp>

#include <functional>
#include <vector>

namespace zo::core {

/// Holds the removal actions of a subscriber's subscriptions. `clear()` and the destructor run
/// them newest first; the handle can then be reused.
class ObserverHandle {
 public:
  ObserverHandle() = default;
  ObserverHandle(const ObserverHandle&) = delete;
  ObserverHandle& operator=(const ObserverHandle&) = delete;
  ~ObserverHandle();

  void add(const std::function<void()>& removal);
  void clear();

 private:
  std::vector<ScopeGuard> guards_;
};

}  // namespace zo::core
