/*
 * Time moves only in runUntil(), which ticks the host clock and steps the driver by one frame each
 * round, so each wait here is a number of frames and not real time. Start-up launches the
 * asynchronous initializers and then steps until they report ready. TearDown needs the same
 * stepping to let screens and ads leave, so the base teardown, which destroys the driver, comes
 * after it.
 */
#include "game/support/JvmGameFixture.hpp"

#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsScreenManager.hpp"
#include "analytics/FirebaseAnalyticsManager.hpp"
#include "analytics/StackScreenManager.hpp"

#include <zo/ads/MediationManager.hpp>
#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/ServiceLocator.hpp>
#include <zo/services/IAdsManager.hpp>

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Scene.hpp>

#include <cstdio>
#include <initializer_list>

namespace gametest {

namespace {
constexpr float Frame = 1.0f / 60;
}

void JvmGameFixture::startLibrary() {
  host.reset();
  engine::Director::getInstance()->startAnimation();
  // The package's test ad configuration: one network.
  engine::FileUtils::getInstance()->addSearchPath(std::string(ZO_SOURCE_DIR) + "/tests/game/flows_jvm/assets", true);
}

void JvmGameFixture::provideServices() {
  auto analytics = std::make_shared<FirebaseAnalyticsManager>();
  screens_ = std::make_shared<StackScreenManager>();
  screenService_ = std::make_shared<AnalyticsScreenManager>(analytics, screens_);
  // The service calls back into keep() for its library manager, which is how library_ gets filled;
  // the captured fixture must outlive that call.
  service_ = std::make_shared<MultiAdsManager>(
      analytics, [this](std::string configuration) { return keep(std::move(configuration)); });
  auto& locator = zo::core::ServiceLocator::impl_;
  locator.provide<AnalyticsManager>(analytics);
  locator.provide<ScreenManager>(screenService_);
  locator.provide<AdsManager>(service_);
  zo::core::noAwait(analytics->initialize());
  // A failed assertion leaves only this function, and SetUp goes on; library_ may then still be
  // null at teardown.
  ASSERT_TRUE(runUntil([&] { return analytics->isActive(); }, 2));
  zo::core::noAwait(screenService_->initialize());
  zo::core::noAwait(service_->initialize());
  ASSERT_TRUE(runUntil([&] { return service_->isReady(); }, 5)) << "the package's networks start";
  // Every full-screen ad has had its first load.
  run(1.5);
}

// The ads manager is kept so that its ads can be destroyed when the test ends.
zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> JvmGameFixture::keep(std::string configuration) {
  library_ = co_await MultiAdsManager::makeDefaultManager(std::move(configuration));
  co_return library_;
}

void JvmGameFixture::TearDown() {
  // A show still open is ended first, so that the flow waiting on it gets its result while its
  // screen exists.
  zo::ads::MediationManager::getInstance().endPendingShow(zo::ads::AdResult::Failed);
  // The screens leave (hiding the banner) before the ads go.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  run(0.5);
  if (library_) {
    for (const auto& ad : std::initializer_list<std::shared_ptr<zo::ads::IAd>>{
             library_->getBannerAd(), library_->getRectangleAd(), library_->getAppOpenAd(),
             library_->getInterstitialAd(), library_->getRewardedInterstitialAd(), library_->getRewardedAd()}) {
      ad->destroy();
    }
  }
  // Frames for the host to handle the destroy calls before the managers are released.
  run(0.2);
  service_.reset();
  library_.reset();
  GameFixture::TearDown();
  // Checked last so that violations during the teardown count as well. A mismatch is itself a
  // failure, so the transcript below is printed for it too.
  EXPECT_EQ(host.violations(), Json::array());
  if (HasFailure()) std::fprintf(stderr, "host transcript:\n%s", host.printable().c_str());
}

void JvmGameFixture::run(double seconds) {
  runUntil([] { return false; }, seconds);
}

bool JvmGameFixture::runUntil(const std::function<bool()>& done, double seconds) {
  // The condition is tested before each frame, so one that already holds costs no time. Half a
  // second takes 30 frames.
  for (double t = 0; t < seconds; t += Frame) {
    if (done()) return true;
    host.tick(Frame);
    driver_->step();
  }
  // The last frame may have met the condition, so it is tested once more.
  return done();
}

void JvmGameFixture::tap(const std::string& name, engine::Node* from) {
  engine::Node* node = driver_->findByName(name, from);
  ASSERT_NE(node, nullptr) << name;
  ASSERT_TRUE(driver_->tapNode(node)) << name;
  // Zero seconds delivers the waiting messages without moving the host clock.
  host.tick(0);
  driver_->step();
}

std::vector<JvmGameFixture::Json> JvmGameFixture::events(const std::string& action) const {
  std::vector<Json> found;
  for (const Json& entry : host.sent("FirebaseAnalyticsBridgeLogEvent")) {
    // An entry without a message parses as an empty object, whose name reads "" and so matches no
    // real action.
    const Json event = Json::parse(entry.value("message", "{}"));
    if (event.value("name", "") == action) found.push_back(event["parameters"]);
  }
  return found;
}

}  // namespace gametest
