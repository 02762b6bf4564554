#pragma once

#include "analytics/ScreenManager.hpp"
#include "analytics/ScreenTracker.hpp"

#include <string>

/// Pushes a name on construction and pops it exactly once: at `pop()` or at destruction.
class ScopedScreenTracker final : public ScreenTracker {
 public:
  ScopedScreenTracker(ScreenManager& manager, const std::string& name) : manager_(manager) {
    manager_.pushScreen(name);
  }
  ~ScopedScreenTracker() override { pop(); }

  ScopedScreenTracker(const ScopedScreenTracker&) = delete;
  ScopedScreenTracker& operator=(const ScopedScreenTracker&) = delete;

  void pop() override {
    if (popped_) return;
    popped_ = true;
    manager_.popScreen();
  }

 private:
  ScreenManager& manager_;
  bool popped_ = false;
};
