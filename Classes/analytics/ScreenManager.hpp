#pragma once

// The stack of screen names, bottom first; its top is what the player sees, and every analytics
// event carries it as its "category".

#include "analytics/ScreenTracker.hpp"

#include <zo/core/IService.hpp>

#include <memory>
#include <string>

class ScreenManager : public zo::core::IService {
 public:
  ~ScreenManager() override = default;

  /// A tracker that pushes `name` now and pops it once (explicitly or when destroyed).
  virtual std::shared_ptr<ScreenTracker> createTracker(const std::string& name) = 0;
  virtual void pushScreen(std::string name) = 0;
  virtual void popScreen() = 0;
  virtual void clearScreens() = 0;
  virtual std::string getCurrentScreen() const = 0;
};
