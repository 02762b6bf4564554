/*
 * Checks that starting the services registers analytics, screens and ads in the global locator at
 * once, while their initialisation runs as a chain that waits for the host. The fake host's
 * analytics answer releases the chain: the screens come next, then the ads.
 */
#include "game/services/ServicesFixture.hpp"

#include "ads/AdsManager.hpp"
#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/ScreenManager.hpp"
#include "analytics/StackScreenManager.hpp"
#include "application/ServiceUtils.hpp"

#include <zo/core/ServiceLocator.hpp>

#include <engine/FileUtils.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ServiceUtilsTest : public servicestest::ServicesFixture {
 protected:
  // The locator is global and would keep the ads service past this test, so its slot is emptied
  // before the base fixture takes down what the service was built on.
  void TearDown() override {
    zo::core::ServiceLocator::impl_.getService<AdsManager>().reset();
    ServicesFixture::TearDown();
  }
  std::vector<std::string> plugins() { return plugins_->host.arguments("addPlugin"); }
};

TEST_F(ServiceUtilsTest, TheServicesAreRegisteredAtOnceAndInitialisedOneAfterAnother) {
  // An ad configuration without networks: the ad layer is ready once it has been read.
  writeFile((dir_ / "package" / "json" / "ads_config_android.json").string(), R"({"networks":[],"ads":[]})");
  auto& locator = zo::core::ServiceLocator::impl_;
  ServiceUtils::initializeServices();

  auto analytics = std::dynamic_pointer_cast<FirebaseAnalyticsManager>(locator.getService<AnalyticsManager>());
  auto screens = locator.getService<ScreenManager>();
  auto ads = std::dynamic_pointer_cast<MultiAdsManager>(locator.getService<AdsManager>());
  ASSERT_NE(analytics, nullptr);
  ASSERT_NE(screens, nullptr);
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(dynamic_cast<StackScreenManager*>(screens.get()), nullptr) << "the stack is reached through the reporter";
  EXPECT_FALSE(analytics->isActive());
  EXPECT_EQ(screens->getCurrentScreen(), "") << "no screen before the analytics answer";
  EXPECT_FALSE(ads->isReady());
  EXPECT_EQ(plugins(), std::vector<std::string>{"FirebaseAnalytics"});

  // Thirty frames without an answer show that the chain waits for the host's reply and not for
  // time to pass.
  stepFrames(30);
  EXPECT_EQ(screens->getCurrentScreen(), "");
  EXPECT_FALSE(ads->isReady()) << "nothing moves before the analytics answer";

  // The oldest pending request is answered with success, and two frames are enough for the rest of
  // the chain to finish.
  ASSERT_TRUE(host().answerOldest("FirebaseAnalyticsBridgeInitialize", "true"));
  stepFrames(2);
  EXPECT_TRUE(analytics->isActive());
  EXPECT_EQ(screens->getCurrentScreen(), "Transition");
  EXPECT_TRUE(ads->isReady()) << "the ad configuration is read after the screens";
  EXPECT_EQ(host().sent("FirebaseAnalyticsBridgeTrackScreen").size(), 0u) << "the bottom entry is not reported";
}

}  // namespace
