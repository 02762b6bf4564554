// The game's ads service over a fake library ads manager: readiness gating, the result mapping,
// the banner's anchor and position, banner-load observers and click conversions.

#include "zo/data/DataFixture.hpp"

#include "ads/MultiAdsManager.hpp"
#include "analytics/AnalyticsManager.hpp"

#include <support/TaskProbe.hpp>
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>

#include <zo/core/LambdaAwaiter.hpp>
#include <zo/services/IAdsManager.hpp>

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zo::ads::AdResult;
using zo::testing::startTask;

// Keeps only the names of conversions and ignores every other call. Its initialize finishes
// without suspending, so it never delays a test.
class RecordingAnalytics final : public AnalyticsManager {
 public:
  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override {}
  void setEnabled(bool) override {}
  void setUserProperty(const std::string&, const std::string&) override {}
  void trackScreen(const std::string&) override {}
  void trackConversion(const track::Conversion& conversion) override { conversions.push_back(conversion.name); }
  void trackEvent(const Parameters&) override {}
  std::vector<std::string> conversions;
};

// Offers a banner, an interstitial and a rewarded ad, and null for the other kinds. The fakes
// exist from construction, so a test can set their state or fire their callbacks before the
// service has been handed this manager.
class FakeLibraryManager final : public zo::services::IAdsManager {
 public:
  void addTestDevice(const std::string&) override {}
  void openTestSuite() override {}
  std::shared_ptr<zo::ads::IBannerAd> getBannerAd() const override { return banner; }
  std::shared_ptr<zo::ads::IBannerAd> getRectangleAd() const override { return nullptr; }
  std::shared_ptr<zo::ads::IFullScreenAd> getAppOpenAd() const override { return nullptr; }
  std::shared_ptr<zo::ads::IFullScreenAd> getInterstitialAd() const override { return interstitial; }
  std::shared_ptr<zo::ads::IFullScreenAd> getRewardedInterstitialAd() const override { return nullptr; }
  std::shared_ptr<zo::ads::IFullScreenAd> getRewardedAd() const override { return rewarded; }

  std::shared_ptr<zo::testing::FakeBannerAd> banner = std::make_shared<zo::testing::FakeBannerAd>();
  std::shared_ptr<zo::testing::FakeFullScreenAd> interstitial = std::make_shared<zo::testing::FakeFullScreenAd>();
  std::shared_ptr<zo::testing::FakeFullScreenAd> rewarded = std::make_shared<zo::testing::FakeFullScreenAd>();
};

class MultiAdsManagerTest : public datatest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // The factory hands the fake manager over when the test says the ad layer is ready.
    service_ = std::make_shared<MultiAdsManager>(
        analytics_, [this](std::string configuration) -> zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> {
          // Recorded before the wait, so a test can read the configuration while the ad layer is
          // still not ready.
          configuration_ = configuration;
          // The awaiter passes out its resolve callback, which is kept in ready_, and the factory
          // stays suspended until that callback is called. This lets a test hold the service in
          // its not-ready state for as long as it needs.
          zo::core::LambdaAwaiter<bool> ready([this](const auto& resolve) { ready_ = resolve; });
          co_await ready;
          co_return library_;
        });
  }
  // The service's initialize must complete while the factory is still suspended, so a slow ad
  // layer cannot hold up whoever awaits it.
  void start() {
    auto started = startTask(service_->initialize());
    ASSERT_TRUE(started->done) << "the ad layer is not waited for";
  }
  // Needs an earlier start(), since ready_ is empty until the factory has run up to its wait. The
  // factory resumes within this call, which is why the tests check the outcome right after it
  // without stepping frames.
  void becomeReady() { ready_(true); }

  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<FakeLibraryManager> library_ = std::make_shared<FakeLibraryManager>();
  std::shared_ptr<MultiAdsManager> service_;
  std::function<void(bool)> ready_;
  std::string configuration_;
};

TEST_F(MultiAdsManagerTest, BeforeTheAdLayerIsReadyShowsAnswerNotReadyAndBannerCallsAreIgnored) {
  // The file has to be in place before start(), because the configuration is read during
  // initialize. The text is then expected to reach the factory unchanged.
  writeFile((dir_ / "package" / "json" / "ads_config_android.json").string(), R"({"networks": [], "ads": []})");
  start();
  EXPECT_EQ(configuration_, R"({"networks": [], "ads": []})");
  auto rewarded = startTask(service_->showRewardedAd());
  auto interstitial = startTask(service_->showInterstitialAd());
  ASSERT_TRUE(rewarded->done && interstitial->done);
  EXPECT_EQ(rewarded->get(), AdsShowResult::NotReady);
  EXPECT_EQ(interstitial->get(), AdsShowResult::NotReady);
  // These calls come too early and are dropped, not queued. Once the layer is ready, the banner's
  // call list therefore holds only the anchor set by the service itself.
  service_->showBannerAd();
  service_->setBannerAdPosition(engine::Vec2(240, 320));
  service_->loadRewardedAd();
  EXPECT_EQ(service_->getBannerAdSize(), engine::Size::ZERO);
  EXPECT_FALSE(service_->isBannerAdLoaded() || service_->hasInterstitialAd() || service_->hasRewardedAd());

  becomeReady();
  EXPECT_TRUE(service_->isReady());
  EXPECT_EQ(library_->banner->calls, (std::vector<std::string>{"setAnchor 0.5 1"})) << "nothing was replayed";
  EXPECT_TRUE(library_->rewarded->calls.empty() && library_->interstitial->calls.empty());
}

TEST_F(MultiAdsManagerTest, OnceReadyCallsAreForwardedAndShowResultsConverted) {
  start();
  becomeReady();
  library_->banner->size = {320.0f, 50.0f};
  service_->showBannerAd();
  service_->setBannerAdPosition(engine::Vec2(300, 320));
  service_->hideBannerAd();
  EXPECT_EQ(library_->banner->anchor, (std::pair{0.5f, 1.0f})) << "the middle of the top edge is placed";
  EXPECT_EQ(library_->banner->position, (std::pair{300.0f, 320.0f}));
  EXPECT_FALSE(library_->banner->visible);
  EXPECT_EQ(service_->getBannerAdSize(), engine::Size(320, 50));
  library_->rewarded->loaded = true;
  EXPECT_TRUE(service_->hasRewardedAd());

  // Library results are written as numbers and cast, so the table can hold values such as 9 and
  // -1. It maps 2 to Completed, 3 and 4 to NotReady, 5 to 7 to Unavailable, and its other rows to
  // Failed.
  struct Case {
    int library;
    AdsShowResult game;
  };
  const Case cases[] = {{2, AdsShowResult::Completed},   {3, AdsShowResult::NotReady},
                        {4, AdsShowResult::NotReady},    {5, AdsShowResult::Unavailable},
                        {6, AdsShowResult::Unavailable}, {7, AdsShowResult::Unavailable},
                        {0, AdsShowResult::Failed},      {1, AdsShowResult::Failed},
                        {9, AdsShowResult::Failed},      {-1, AdsShowResult::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    // The conversion is checked directly and then through both show calls, so a failure tells a
    // wrong mapping from a result lost on the way.
    EXPECT_EQ(MultiAdsManager::convert(static_cast<AdResult>(c.library)), c.game);
    library_->rewarded->showAnswer = static_cast<AdResult>(c.library);
    library_->interstitial->showAnswer = static_cast<AdResult>(c.library);
    auto rewarded = startTask(service_->showRewardedAd());
    auto interstitial = startTask(service_->showInterstitialAd());
    EXPECT_EQ(rewarded->get(), c.game);
    EXPECT_EQ(interstitial->get(), c.game);
  }
}

TEST_F(MultiAdsManagerTest, BannerLoadsReachTheObserversAndEveryClickIsOneConversion) {
  int first = 0, removed = 0;
  service_->addObserver({[&] { ++first; }});
  service_->addObserver({});  // an empty callback is skipped
  // The returned id is the handle for removal. This observer is removed before the loads that
  // count, so its counter must stay at 0.
  const int id = service_->addObserver({[&] { ++removed; }});
  start();
  library_->banner->fireLoaded();
  EXPECT_EQ(first, 0) << "not ready yet";
  becomeReady();
  EXPECT_TRUE(service_->removeObserver(id));
  library_->banner->fireLoaded();
  library_->banner->fireLoaded();
  // Only the two loads after readiness count. The one fired earlier is neither delivered nor made
  // up for later, which would have given 3.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(removed, 0);

  library_->banner->fireClicked();
  library_->interstitial->fireClicked();
  library_->rewarded->fireClicked();
  library_->rewarded->fireClicked();
  // One banner click, one interstitial click and two rewarded clicks make four conversions under
  // the same name; repeated clicks on one ad are not merged.
  EXPECT_EQ(analytics_->conversions, std::vector<std::string>(4, "conversion_clicked_ad"));
}

TEST_F(MultiAdsManagerTest, AConfigurationTheAdLayerRefusesIsLoggedAndLeavesTheServiceNotReady) {
  for (const char* text : {"", "{not json"}) {
    SCOPED_TRACE(text);
    // Clearing the log on each pass makes the expected count of 1 belong to that pass alone.
    engine::LogCapture::clear();
    // The empty text stands for a missing file, so nothing is written on that pass. It has to run
    // first, because the malformed file stays in the package folder once written.
    if (*text) writeFile((dir_ / "package" / "json" / "ads_config_android.json").string(), text);
    // Built without the fixture's factory, so the configuration goes to the service's default way
    // of starting the ad layer.
    auto service = std::make_shared<MultiAdsManager>(analytics_);
    auto started = startTask(service->initialize());
    ASSERT_TRUE(started->done);
    EXPECT_FALSE(service->isReady());
    EXPECT_EQ(engine::LogCapture::count("MultiAdsManager: the ad layer did not start"), 1u);
    EXPECT_EQ(startTask(service->showRewardedAd())->get(), AdsShowResult::NotReady);
  }
}

TEST_F(MultiAdsManagerTest, AServiceGoneBeforeTheAdLayerIsReadyIsLeftAlone) {
  start();
  // Drops the fixture's reference while the factory is suspended. When readiness then arrives,
  // even the anchor call of a normal start must be absent, which shows that the late result is
  // discarded.
  service_.reset();
  becomeReady();
  EXPECT_TRUE(library_->banner->calls.empty());
}

}  // namespace
