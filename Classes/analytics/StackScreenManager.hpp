#pragma once

#include "analytics/ScreenManager.hpp"

#include <vector>

/// A plain stack of screen names. Popping or reading an empty stack writes an assertion line and
/// leaves the stack as it is (reading answers "").
class StackScreenManager final : public ScreenManager {
 public:
  zo::core::Task<void> initialize() override;
  void destroy() override { screens_.clear(); }
  std::shared_ptr<ScreenTracker> createTracker(const std::string& name) override;
  void pushScreen(std::string name) override { screens_.push_back(std::move(name)); }
  void popScreen() override;
  void clearScreens() override { screens_.clear(); }
  std::string getCurrentScreen() const override;

  const std::vector<std::string>& getScreens() const { return screens_; }

 private:
  std::vector<std::string> screens_;
};
