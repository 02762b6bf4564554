#include <zo/core/ObserverHandle.hpp>

#include <utility>

namespace zo::core {

ObserverHandle::~ObserverHandle() { clear(); }

void ObserverHandle::add(const std::function<void()>& removal) { guards_.emplace_back(removal); }

// Pops from the back: vector::clear would destroy the guards oldest first. A removal that adds
// to this handle (re-entrancy) is run by the same loop.
void ObserverHandle::clear() {
  while (!guards_.empty()) {
    ScopeGuard last = std::move(guards_.back());
    guards_.pop_back();
  }
}

}  // namespace zo::core
