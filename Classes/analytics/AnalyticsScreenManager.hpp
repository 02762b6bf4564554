#pragma once

// The screen stack that reports its new top to analytics after every push and pop. Its
// initialisation empties the inner stack and leaves "Transition" at the bottom, unreported.

#include "analytics/AnalyticsManager.hpp"
#include "analytics/ScreenManager.hpp"

#include <memory>

class AnalyticsScreenManager final : public ScreenManager {
 public:
  static constexpr const char* TransitionScreen = "Transition";

  AnalyticsScreenManager(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<ScreenManager> inner);

  zo::core::Task<void> initialize() override;
  /// Pops the entry the initialisation pushed and destroys the inner stack; the shared analytics
  /// service is left alone (others hold it through the service locator).
  void destroy() override;
  std::shared_ptr<ScreenTracker> createTracker(const std::string& name) override;
  void pushScreen(std::string name) override;
  void popScreen() override;
  void clearScreens() override;
  std::string getCurrentScreen() const override;

 private:
  std::shared_ptr<AnalyticsManager> analytics_;
  std::shared_ptr<ScreenManager> inner_;
  bool initialized_ = false;
};
