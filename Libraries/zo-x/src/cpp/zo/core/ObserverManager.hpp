#pragma once

#include <zo/core/IObserverManager.hpp>

#include <unordered_map>
#include <vector>

namespace zo::core {

/// The observer registry: ids count from 0 and are never reused; dispatch follows the table's
/// own order, not the order of subscription.
///
/// A dispatch walks a snapshot of the ids and looks each one up again before its call, on a copy
/// of its record: a callback may add or remove observers (its own included). An observer removed
/// during a dispatch is not called afterwards by it, and one added during it is not called by it.
template <class Observer>
class ObserverManager : public virtual IObserverManager<Observer> {
 public:
  int addObserver(const Observer& observer) override {
    const int id = nextId_++;
    observers_.emplace(id, observer);
    return id;
  }

  bool removeObserver(int id) override { return observers_.erase(id) > 0; }

  void dispatchEvent(const std::function<void(const Observer&)>& dispatcher) override {
    std::vector<int> ids;
    ids.reserve(observers_.size());
    for (const auto& entry : observers_) ids.push_back(entry.first);
    for (int id : ids) {
      auto found = observers_.find(id);
      if (found == observers_.end()) continue;
      const Observer observer = found->second;
      dispatcher(observer);
    }
  }

 private:
  int nextId_ = 0;
  std::unordered_map<int, Observer> observers_;
};

}  // namespace zo::core
