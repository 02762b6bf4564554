/*
 * Wraps another screen stack and reports the name on top to analytics after each push and pop. The
 * names themselves live in the inner stack.
 */
#include "analytics/AnalyticsScreenManager.hpp"

#include "analytics/ScopedScreenTracker.hpp"

AnalyticsScreenManager::AnalyticsScreenManager(std::shared_ptr<AnalyticsManager> analytics,
                                               std::shared_ptr<ScreenManager> inner)
    : analytics_(std::move(analytics)), inner_(std::move(inner)) {}

zo::core::Task<void> AnalyticsScreenManager::initialize() {
  if (initialized_) co_return;
  // Set before the await, so a call arriving while the inner stack is still initialising does not
  // push a second entry.
  initialized_ = true;
  co_await inner_->initialize();
  inner_->pushScreen(TransitionScreen);
}

void AnalyticsScreenManager::destroy() {
  inner_->popScreen();
  inner_->destroy();
}

std::shared_ptr<ScreenTracker> AnalyticsScreenManager::createTracker(const std::string& name) {
  // The tracker gets this wrapper, not the inner stack, so its push and pop are reported; it must
  // not outlive the wrapper.
  return std::make_shared<ScopedScreenTracker>(*this, name);
}

void AnalyticsScreenManager::pushScreen(std::string name) {
  inner_->pushScreen(std::move(name));
  analytics_->trackScreen(getCurrentScreen());
}

void AnalyticsScreenManager::popScreen() {
  inner_->popScreen();
  analytics_->trackScreen(getCurrentScreen());
}

void AnalyticsScreenManager::clearScreens() { inner_->clearScreens(); }

std::string AnalyticsScreenManager::getCurrentScreen() const { return inner_->getCurrentScreen(); }
