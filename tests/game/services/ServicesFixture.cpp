/*
 * Prepares the fake plugin manager, the settings store and the singletons for each test and clears
 * them away afterwards. The plugin manager and the settings exist before the singletons are reset,
 * and are released only after the second reset.
 */
#include "ServicesFixture.hpp"

#include "analytics/AnalyticsManager.hpp"
#include "analytics/ScreenManager.hpp"
#include "data/GameData.hpp"
#include "game-service/GameServiceController.hpp"
#include "managers/NotificationAgent.hpp"

#include <zo/core/ServiceLocator.hpp>

namespace servicestest {

void ServicesFixture::SetUp() {
  DataFixture::SetUp();
  plugins_ = std::make_unique<zo::testing::FakePluginManager>();
  settings_ = std::make_unique<Settings>();
  settings_->initialize();
  GameServiceController::getInstance()->resetForTesting();
  NotificationAgent::getInstance()->resetForTesting();
  GameData::getInstance()->resetForTesting();
}

void ServicesFixture::TearDown() {
  zo::core::ServiceLocator::impl_.getService<AnalyticsManager>().reset();
  zo::core::ServiceLocator::impl_.getService<ScreenManager>().reset();
  // The singletons live as long as the process, so they are also reset here and not only before
  // the next test.
  GameServiceController::getInstance()->resetForTesting();
  NotificationAgent::getInstance()->resetForTesting();
  settings_.reset();
  plugins_.reset();
  DataFixture::TearDown();
}

}  // namespace servicestest
