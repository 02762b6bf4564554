/*
 * Builds the analytics, screen and ads services, hands them to the service locator and awaits
 * their initialisation one by one, in a coroutine that the caller starts without waiting for it.
 */
#include "application/ServiceUtils.hpp"

#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>

#include <memory>

namespace {

zo::core::Task<void> setUpServices() {
  auto analytics = std::make_shared<FirebaseAnalyticsManager>();
  std::shared_ptr<ScreenManager> screens;
  {
    auto stack = std::make_shared<StackScreenManager>();
    screens = std::make_shared<AnalyticsScreenManager>(analytics, stack);
  }  // the screen service holds the only pointer to the stack
  auto ads = std::make_shared<MultiAdsManager>(analytics);

  // Registration precedes the first `co_await`, so a lookup made while analytics is still
  // initialising already finds all three services.
  auto& locator = zo::core::ServiceLocator::impl_;
  locator.provide<AnalyticsManager>(analytics);
  locator.provide<ScreenManager>(screens);
  locator.provide<AdsManager>(ads);

  co_await analytics->initialize();
  co_await screens->initialize();
  co_await ads->initialize();
}

}  // namespace

void ServiceUtils::initializeServices() { zo::core::noAwait(setUpServices()); }
