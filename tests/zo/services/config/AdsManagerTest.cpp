// The ads manager over the real bridges and a scripted host: the message order of its start,
// the lazy ads before and after it, and what a failure does to the formats.
#include <support/FakePluginManager.hpp>
#include <support/SystemLogCapture.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using ads::AdResult;
using Kind = zo::testing::FakeMessageBridge::Entry::Kind;
using zo::testing::startTask;

// Three formats on one network. The ids B1, I1 and R1 come back in the tags that the tests and
// TearDown look for, so they must change together; app-open has no entry, which one test relies
// on.
constexpr const char* AdMobOnly = R"({
  "networks": [{"network": "ad_mob"}],
  "ads": [
    {"format": "banner", "instance": {"network": "ad_mob", "id": "B1"}},
    {"format": "interstitial", "interval": 30, "instance": {"network": "ad_mob", "id": "I1"}},
    {"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}}
  ]})";

// Members are destroyed in reverse order, so the manager goes before the fake library and the
// clock; TearDown resets it even earlier, while the bridge can still answer.
struct AdsManagerTest : ::testing::Test {
  zo::testing::AdClock clock;
  zo::testing::FakePluginManager library;

  void SetUp() override {
    library.bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
    library.bridge.replyAlways("Platform_getDensity", "2");
    // With a density of 2 these pixels become points: 640 / 2 = 320 wide and 100 / 2 = 50 high,
    // the size the first test expects.
    library.bridge.replyAlways("AdMobBridgeGetBannerAdSize", R"({"height":100,"width":640})");
    // Answers "true" to what has no reply of its own. The replies set by tag win over it, or the
    // size request would get "true" as well.
    library.bridge.respondWith(
        [](const std::string&, const std::string&) { return std::optional<std::string>("true"); });
  }
  std::unique_ptr<DefaultAdsManager> manager;

  // The reference is good until TearDown resets the manager. Building it sends no messages, so a
  // test may still change the host's replies between make and initialize.
  DefaultAdsManager& make(const std::string& configuration) {
    manager = std::make_unique<DefaultAdsManager>(configuration);
    return *manager;
  }

  void TearDown() override {
    // The loads the manager started end while its ads exist, so nothing waits on the fake host.
    for (const char* tag : {"AdMobBannerAd_onFailedToLoad_B1", "AdMobInterstitialAd_onFailedToLoad_I1",
                            "AdMobRewardedAd_onFailedToLoad_R1"}) {
      // Some tests use another configuration or make a format fail to build, so these handlers
      // need not exist, hence the check before delivering.
      if (library.bridge.hasHandler(tag)) library.bridge.deliver(tag, R"({"code":0,"message":"over"})");
    }
    // Requests still open are answered after the failed loads, and the manager is destroyed last,
    // so that no task is resumed into an ad that is gone.
    for (const auto& callbackTag : library.bridge.pending()) library.bridge.answer(callbackTag, "false");
    manager.reset();
    // The displayer belongs to a singleton that outlives the test, so a show left running would
    // carry over into the next one.
    EXPECT_FALSE(ads::MediationManager::getInstance().getAdDisplayer()->isProcessing());
  }

  /// (tag, message) of every call and request, in order.
  std::vector<std::pair<std::string, std::string>> sent() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& entry : library.bridge.transcript()) {
      if (entry.kind != Kind::Delivery) all.emplace_back(entry.tag, entry.message);
    }
    return all;
  }
};

TEST_F(AdsManagerTest, StartingSendsEachFormatsMessagesInTheFixedOrder) {
  auto& manager = make(AdMobOnly);
  EXPECT_TRUE(library.bridge.transcript().empty());  // the constructor sends nothing
  auto initialized = startTask(manager.initialize());
  ASSERT_TRUE(initialized->done);
  EXPECT_TRUE(initialized->get());
  using M = std::vector<std::pair<std::string, std::string>>;
  // The whole list is compared, so an extra, missing or swapped message fails. The network comes
  // first, then banner, interstitial and rewarded, each created before it is loaded.
  EXPECT_EQ(sent(), (M{
                        {"AdMobBridgeInitialize", ""},
                        {"AdMobBridgeCreateBannerAd", R"({"adId":"B1","adSize":0})"},
                        {"AdMobBridgeGetBannerAdSize", "0"},
                        {"AdMobBannerAd_setPosition_B1", R"({"x":0,"y":-100})"},
                        {"Platform_getDensity", ""},
                        {"AdMobBannerAd_setVisible_B1", "false"},
                        {"AdMobBannerAd_setPosition_B1", R"({"x":0,"y":-100})"},
                        {"AdMobBannerAd_setPosition_B1", R"({"x":0,"y":540})"},
                        {"AdMobBannerAd_load_B1", ""},
                        {"AdMobBridgeCreateInterstitialAd", "I1"},
                        {"AdMobInterstitialAd_load_I1", ""},
                        {"AdMobBridgeCreateRewardedAd", "R1"},
                        {"AdMobRewardedAd_load_R1", ""},
                    }));
  EXPECT_EQ(library.host.arguments("addPlugin"), (std::vector<std::string>{"AdMob"}));
  // The banner's size comes from the create reply, in points.
  EXPECT_EQ(manager.getBannerAd()->getSize(), (std::pair<float, float>{320.0f, 50.0f}));
}

TEST_F(AdsManagerTest, BeforeItStartsEveryGetterHandsOutItsOneLazyAdAndShowsAnswerNoAd) {
  auto& manager = make(AdMobOnly);
  EXPECT_EQ(manager.getInterstitialAd(), manager.getInterstitialAd());
  EXPECT_EQ(manager.getBannerAd(), manager.getBannerAd());
  EXPECT_NE(manager.getRewardedAd(), manager.getInterstitialAd());
  EXPECT_EQ(startTask(manager.getInterstitialAd()->show())->get(), AdResult::NoAd);
  EXPECT_EQ(manager.getBannerAd()->getSize(), (std::pair<float, float>{0.0f, 0.0f}));
  EXPECT_TRUE(library.bridge.transcript().empty());

  // A lazy ad taken before the start stays the one handed out after it, so game code may keep the
  // pointer.
  const auto rewarded = manager.getRewardedAd();
  startTask(manager.initialize())->get();
  EXPECT_EQ(manager.getRewardedAd(), rewarded);
  // A format that has no entry keeps its lazy ad without an ad.
  EXPECT_EQ(startTask(manager.getAppOpenAd()->show())->get(), AdResult::NoAd);
}

TEST_F(AdsManagerTest, ASecondStartCompletesFalseAtOnceAndSendsNothing) {
  auto& manager = make(AdMobOnly);
  zo::testing::SystemLogCapture log;
  startTask(manager.initialize())->get();
  library.bridge.clearTranscript();
  EXPECT_FALSE(startTask(manager.initialize())->get());
  EXPECT_TRUE(library.bridge.transcript().empty());
  EXPECT_EQ(log.count("initialised once only", core::LogLevel::Error), 1u);
}

TEST_F(AdsManagerTest, AnEmptyAdsListStillStartsEveryNetwork) {
  auto& manager = make(R"({"networks":[{"network":"ad_mob"},{"network":"facebook_ads"}],"ads":[]})");
  EXPECT_TRUE(startTask(manager.initialize())->get());
  EXPECT_EQ(library.host.arguments("addPlugin"), (std::vector<std::string>{"AdMob", "FacebookAds"}));
  EXPECT_EQ(startTask(manager.getRewardedAd()->show())->get(), AdResult::NoAd);
}

// The second iron_source entry cannot register its handlers beside the first, which ends the
// network phase with an exception. No ad is built then, and the lazy ads stay empty: a show
// answers NoAd, not the Failed of a null full-screen ad.
TEST_F(AdsManagerTest, AnErrorOfTheNetworkPhaseLeavesEveryFormatWithoutAnAd) {
  auto& manager = make(R"({"networks":[{"network":"iron_source","app_id":"key-0001"},
      {"network":"iron_source","app_id":"key-0001"}],
      "ads":[{"format":"rewarded","instance":{"network":"iron_source"}}]})");
  auto initialized = startTask(manager.initialize());
  EXPECT_THROW(initialized->get(), std::runtime_error);
  EXPECT_TRUE(library.bridge.sent("IronSourceBridgeHasRewardedAd").empty());
  EXPECT_EQ(startTask(manager.getRewardedAd()->show())->get(), AdResult::NoAd);
}

TEST_F(AdsManagerTest, AMalformedBannerSizeUndoesTheHostsBannerAndTheOtherFormatsStillWork) {
  auto& manager = make(AdMobOnly);
  // Replaces the good size from SetUp, and has to do so before initialize asks for it. The banner
  // is already created on the host by then, which is why it has to be destroyed again.
  library.bridge.replyAlways("AdMobBridgeGetBannerAdSize", "oops");
  EXPECT_TRUE(startTask(manager.initialize())->get());
  EXPECT_EQ(library.bridge.lastMessage("AdMobBridgeDestroyAd"), "B1");
  EXPECT_TRUE(library.bridge.sent("AdMobBannerAd_load_B1").empty());  // a null banner in its place
  EXPECT_EQ(library.bridge.sent("AdMobBridgeCreateInterstitialAd").size(), 1u);
  EXPECT_EQ(library.bridge.sent("AdMobBridgeCreateRewardedAd").size(), 1u);
  EXPECT_EQ(library.log.count("the banner size reply is not", core::LogLevel::Error), 1u);
}

TEST_F(AdsManagerTest, AFormatWhoseAdCannotBeBuiltIsLoggedAndGetsANullAdOfItsKind) {
  auto& manager = make(AdMobOnly);
  // Takes the place of SetUp's general answer, so it must still say "true" to the rest; the throw
  // hits just the creation of the interstitial.
  library.bridge.respondWith([](const std::string& tag, const std::string&) -> std::optional<std::string> {
    if (tag == "AdMobBridgeCreateInterstitialAd") throw std::runtime_error("the host went away");
    return "true";
  });
  zo::testing::SystemLogCapture log;
  // The start still reports success: a format that fails to build does not stop the formats after
  // it.
  EXPECT_TRUE(startTask(manager.initialize())->get());
  EXPECT_EQ(
      log.count("the interstitial ad could not be built, it gets none: the host went away", core::LogLevel::Error), 1u);
  // A null full-screen ad fails every show; the rewarded format was still built.
  EXPECT_EQ(startTask(manager.getInterstitialAd()->show())->get(), AdResult::Failed);
  EXPECT_EQ(library.bridge.sent("AdMobBridgeCreateRewardedAd").size(), 1u);
}

TEST_F(AdsManagerTest, TestDevicesReachEveryNetworkAndTheTestSuiteTheFirstAdMob) {
  // AdMob is second in the list, so the test suite has to be found by network and not by position.
  auto& manager = make(R"({"networks":[{"network":"facebook_ads"},{"network":"ad_mob"}],"ads":[]})");
  manager.openTestSuite();  // no bridge yet: nothing
  startTask(manager.initialize())->get();
  manager.addTestDevice("HASH1");
  manager.openTestSuite();
  EXPECT_EQ(library.bridge.lastMessage("FacebookAdsBridgeAddTestDevice"), "HASH1");
  EXPECT_EQ(library.bridge.lastMessage("AdMobBridgeAddTestDevice"), "HASH1");
  EXPECT_EQ(library.bridge.sent("AdMobBridgeOpenTestSuite").size(), 1u);
}

}  // namespace
}  // namespace zo::services
