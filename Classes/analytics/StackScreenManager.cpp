/*
 * Keeps the screen names in a vector whose back is the current screen, and guards reads and pops
 * against an empty stack.
 */
#include "analytics/StackScreenManager.hpp"

#include "analytics/ScopedScreenTracker.hpp"

#include <engine/Log.hpp>

zo::core::Task<void> StackScreenManager::initialize() {
  screens_.clear();
  co_return;
}

std::shared_ptr<ScreenTracker> StackScreenManager::createTracker(const std::string& name) {
  return std::make_shared<ScopedScreenTracker>(*this, name);
}

void StackScreenManager::popScreen() {
  // Calling pop_back on an empty vector is undefined behaviour, hence the early return.
  if (screens_.empty()) {
    engine::reportAssertion("Classes/analytics/StackScreenManager", "popScreen", 27);
    return;
  }
  screens_.pop_back();
}

std::string StackScreenManager::getCurrentScreen() const {
  if (screens_.empty()) {
    engine::reportAssertion("Classes/analytics/StackScreenManager", "getCurrentScreen", 44);
    return "";
  }
  return screens_.back();
}
