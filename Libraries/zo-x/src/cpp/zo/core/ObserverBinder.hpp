#pragma once

#include <zo/core/IObserverManager.hpp>
#include <zo/core/ObserverHandle.hpp>

namespace zo::core {

/// Subscribes observers on a manager and records each removal in a handle. The removal refers to
/// the manager without owning it: the handle must be cleared or destroyed before the manager goes.
template <class Observer>
class ObserverBinder {
 public:
  ObserverBinder(ObserverHandle& handle, IObserverManager<Observer>& manager) : handle_(handle), manager_(manager) {}

  ObserverBinder& addObserver(const Observer& observer) {
    const int id = manager_.addObserver(observer);
    IObserverManager<Observer>* manager = &manager_;
    handle_.add([manager, id] { manager->removeObserver(id); });
    return *this;
  }

 private:
  ObserverHandle& handle_;
  IObserverManager<Observer>& manager_;
};

}  // namespace zo::core
