#pragma once

#include <functional>

namespace zo::core {

/// A registry of observer records (bundles of callbacks). Used as a virtual base by services and
/// ads that raise events.
template <class Observer>
class IObserverManager {
 public:
  virtual ~IObserverManager() = default;

  /// Subscribes a copy of `observer`; returns its id.
  virtual int addObserver(const Observer& observer) = 0;
  /// Whether the id was subscribed; it no longer is.
  virtual bool removeObserver(int id) = 0;
  /// Calls `dispatcher` once with each subscribed observer.
  virtual void dispatchEvent(const std::function<void(const Observer&)>& dispatcher) = 0;
};

}  // namespace zo::core
