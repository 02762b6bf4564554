// The ad scenarios over the real JVM: the ads manager built from a configuration, its networks'
// bridges talking to the host's network simulators, time moved only by the test (the virtual host
// clock and the engine's frames). Each network is run through the same table: rewarded shows with
// and without the reward, an interstitial, a banner placed in native pixels, a failed load retried
// on the configured backoff, and the fault knobs (never answers, answers twice, garbage).
#include <support/JvmEnvironment.hpp>
#include <support/TaskProbe.hpp>

#include <zo/ads/MediationManager.hpp>
#include <zo/core/Random.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using zo::ads::AdResult;
using zo::services::DefaultAdsManager;
using zo::testing::startTask;

constexpr float Frame = 1.0f / 60;
constexpr const char* ConnectionTest = "Platform_testConnection";

/// One network as the scenarios address it.
struct Network {
  const char* name;            // the configuration's string
  const char* plugin;          // the host simulator
  json entry;                  // its "networks" entry
  const char* rewardedId;      // the rewarded instance's id
  const char* showTag;         // what a rewarded show sends
  const char* reloadTag;       // what the load after a show sends first
  const char* reloadMessage;   // and its message
  double loadDuration;         // host seconds from a load message to its outcome (0: the reply is the outcome)
  std::string closeTag;        // the host's rewarded close, for a test to send by hand
  std::string closeEarned;     // its message when the reward was earned
  const char* interstitialId;  // nullptr: the network has none
  const char* interstitialShowTag;
  bool banner;
};

const std::vector<Network>& networks() {
  // Kept by hand: one network a row.
  // clang-format off
  static const std::vector<Network> all{
      {"ad_mob", "AdMob", {{"network", "ad_mob"}}, "R1", "AdMobRewardedAd_show_R1", "AdMobRewardedAd_load_R1", "", 0.5,
       "AdMobRewardedAd_onClosed_R1", "true", "I1", "AdMobInterstitialAd_show_I1", true},
      {"facebook_ads", "FacebookAds", {{"network", "facebook_ads"}}, "FR1", "FacebookRewardedAd_show_FR1",
       "FacebookRewardedAd_load_FR1", "", 0.5, "FacebookRewardedAd_onClosed_FR1", "true", "FI1",
       "FacebookInterstitialAd_show_FI1", true},
      {"iron_source", "IronSource", {{"network", "iron_source"}, {"app_id", "placeholder-iron-key"}}, "IR1",
       "IronSourceBridgeShowRewardedAd", "IronSourceBridgeHasRewardedAd", "", 0.0, "IronSourceBridgeOnRewardedAdClosed",
       "true", "II1", "IronSourceBridgeShowInterstitialAd", true},
      {"unity_ads", "UnityAds", {{"network", "unity_ads"}, {"app_id", "placeholder-game"}, {"time_out", 5}}, "UR1",
       "UnityAdsBridgeShowRewardedAd", "UnityAdsBridgeLoadRewardedAd", "UR1", 0.0, "UnityAdsBridgeOnClosed",
       R"({"ad_id":"UR1","rewarded":true})", "UI1", "UnityAdsBridgeShowRewardedAd", true},
      {"vungle", "Vungle", {{"network", "vungle"}, {"app_id", "placeholder-vungle"}}, "VR1",
       "VungleBridgeShowRewardedAd", "VungleBridgeLoadRewardedAd", "VR1", 0.5, "VungleBridgeOnClosed",
       R"({"ad_id":"VR1","rewarded":true})", nullptr, nullptr, false},
      {"app_lovin", "AppLovin", {{"network", "app_lovin"}, {"app_id", "placeholder-sdk-key"}}, "ignored",
       "AppLovinBridgeShowRewardedAd", "AppLovinBridgeLoadRewardedAd", "", 0.5, "AppLovinBridgeOnRewardedAdClosed",
       "true", nullptr, nullptr, false},
  };
  // clang-format on
  return all;
}

class AdScenarioJvmTest : public zo::testing::JvmTest {
 protected:
  std::shared_ptr<DefaultAdsManager> manager;

  void SetUp() override {
    JvmTest::SetUp();
    // The game's window: 960 x 640 pixels, 480 x 320 points at fixed height.
    auto* view = engine::GLView::createWithRect("ads", engine::Rect(0, 0, 960, 640));
    engine::Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
    zo::core::Random::getRandomEngine().seed(20240611u);
  }

  void TearDown() override {
    // Nothing may be left showing in the process-wide displayer.
    EXPECT_FALSE(zo::ads::MediationManager::getInstance().endPendingShow(AdResult::Failed));
    // A load the host will never answer keeps its ad alive in the waiting task: the ads are
    // destroyed, so that the next test's ads can take the same tags.
    if (manager) {
      for (const auto& ad : std::initializer_list<std::shared_ptr<zo::ads::IAd>>{
               manager->getBannerAd(), manager->getRectangleAd(), manager->getAppOpenAd(), manager->getInterstitialAd(),
               manager->getRewardedInterstitialAd(), manager->getRewardedAd()}) {
        ad->destroy();
      }
    }
    manager.reset();
    run(0.2, [] { return false; });
    engine::Director::getInstance()->setOpenGLView(nullptr);
    JvmTest::TearDown();
  }

  /// Host and engine frames until `done` or `seconds` of time.
  template <class Done>
  void run(double seconds, Done done, float frame = Frame) {
    for (double t = 0; t < seconds && !done(); t += frame) {
      host.tick(frame);
      engine::Director::getInstance()->step(frame);
    }
  }

  /// Makes the manager of `config` and runs its initialisation to the end.
  void start(const json& config) {
    manager = std::make_shared<DefaultAdsManager>(config.dump());
    auto initialized = startTask(manager->initialize());
    run(60.0, [&] { return initialized->done; });
    ASSERT_TRUE(initialized->done);
    ASSERT_TRUE(initialized->get());
  }

  /// The configuration of one network with a rewarded ad (and its interstitial and banner).
  /// Every format retries a failed load after 1 s and more, as the game's configuration does: the
  /// networks whose load is a question (ironSource, Unity Ads) are not ready at their first one.
  static json oneNetwork(const Network& network, const json& rewardedExtras = json::object()) {
    json ads = json::array();
    json rewarded{{"format", "rewarded"},
                  {"reload_params", {1, 2, 10}},
                  {"instance", {{"network", network.name}, {"id", network.rewardedId}}}};
    rewarded.update(rewardedExtras);
    ads.push_back(rewarded);
    if (network.interstitialId != nullptr) {
      ads.push_back({{"format", "interstitial"},
                     {"interval", 30},
                     {"reload_params", {1, 2, 10}},
                     {"instance", {{"network", network.name}, {"id", network.interstitialId}}}});
    }
    if (network.banner) {
      ads.push_back({{"format", "banner"}, {"instance", {{"network", network.name}, {"id", "B1"}}}});
    }
    return {{"networks", json::array({network.entry})}, {"ads", ads}};
  }

  /// A show run to its end (or for at most `seconds`).
  std::shared_ptr<zo::testing::TaskProbe<AdResult>> show(const std::shared_ptr<zo::ads::IFullScreenAd>& ad,
                                                         double seconds = 10.0) {
    auto probe = startTask(ad->show());
    run(seconds, [&] { return probe->done; });
    return probe;
  }

  /// Lets the ad load (a network whose load is a question may only be asked again by the next
  /// show), then waits for the shared show capper to open.
  void settle(const std::shared_ptr<zo::ads::IFullScreenAd>& ad) {
    run(3.0, [&] { return ad->isLoaded(); });
    run(0.15, [] { return false; });
  }

  /// The host times of the network's loads of its rewarded ad.
  std::vector<double> loadTimes(const Network& network, long long fromSeq = 0) const {
    std::vector<double> times;
    for (const auto& entry : host.transcript(fromSeq)) {
      if (entry["dir"] != "n2h" || entry["tag"] != network.reloadTag) continue;
      const auto& message = entry.contains("inner") ? entry["inner"] : entry["message"];
      if (message == network.reloadMessage) times.push_back(entry["t"].get<double>());
    }
    return times;
  }

  /// The native-to-host tags from transcript entry `fromSeq` on, in order.
  std::vector<std::string> received(long long fromSeq = 0) const {
    std::vector<std::string> tags;
    for (const auto& entry : host.transcript(fromSeq)) {
      if (entry["dir"] == "n2h") tags.push_back(entry["tag"]);
    }
    return tags;
  }
  long long nextSeq() const {
    const auto all = host.transcript();
    return all.empty() ? 0 : all.back()["seq"].get<long long>() + 1;
  }
};

void PrintTo(const Network& network, std::ostream* out) { *out << network.plugin; }

class EachNetwork : public AdScenarioJvmTest, public ::testing::WithParamInterface<Network> {};

TEST_P(EachNetwork, ARewardedShowCompletesWhenTheRewardIsEarnedAndOnlyThen) {
  const auto& network = GetParam();
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  ASSERT_TRUE(rewarded->isLoaded()) << host.printable();

  const auto from = nextSeq();
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
  // The connection test, the show, and the reload in the close's own dispatch.
  const auto tags = received(from);
  ASSERT_GE(tags.size(), 3u) << host.printable();
  EXPECT_EQ(tags[0], ConnectionTest);
  EXPECT_EQ(tags[1], network.showTag);
  EXPECT_EQ(tags[2], network.reloadTag);

  host.configure(network.plugin, {{"show", "noreward"}});
  settle(rewarded);
  EXPECT_EQ(show(rewarded)->get(), AdResult::ClosedWithoutReward);
}

TEST_P(EachNetwork, AShowThatFailsEndsWithoutARewardAndTheNextShowProceeds) {
  const auto& network = GetParam();
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  host.configure(network.plugin, {{"show", "fail"}});
  // AppLovin has no failed-show event: its host closes the show without a reward instead.
  const bool failureEvent = std::string(network.plugin) != "AppLovin";
  EXPECT_EQ(show(rewarded)->get(), failureEvent ? AdResult::Failed : AdResult::ClosedWithoutReward);
  host.configure(network.plugin, {{"show", "reward"}});
  settle(rewarded);
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
}

TEST_P(EachNetwork, EachClickReachesTheGameOnce) {
  const auto& network = GetParam();
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  int clicks = 0;
  rewarded->addObserver({{}, {}, [&] { ++clicks; }});
  settle(rewarded);
  host.configure(network.plugin, {{"clickBeforeClose", true}});
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
  // Unity Ads' placements report no clicks.
  EXPECT_EQ(clicks, std::string(network.plugin) == "UnityAds" ? 0 : 1);
}

TEST_P(EachNetwork, AnInterstitialCompletes) {
  const auto& network = GetParam();
  if (network.interstitialId == nullptr) GTEST_SKIP() << "the network has no interstitial";
  start(oneNetwork(network));
  const auto interstitial = manager->getInterstitialAd();
  settle(interstitial);
  const auto from = nextSeq();
  // Whatever the host says of a reward, an interstitial's close completes it.
  host.configure(network.plugin, {{"show", "noreward"}});
  EXPECT_EQ(show(interstitial)->get(), AdResult::Completed);
  const auto tags = received(from);
  EXPECT_NE(std::find(tags.begin(), tags.end(), network.interstitialShowTag), tags.end());
  // Its interval caps the next show, with nothing sent.
  run(0.2, [] { return false; });
  const auto capped = nextSeq();
  EXPECT_EQ(show(interstitial)->get(), AdResult::Capped);
  EXPECT_TRUE(received(capped).empty());
}

TEST_P(EachNetwork, ABannerIsPlacedOnTheHostInNativePixels) {
  const auto& network = GetParam();
  if (!network.banner) GTEST_SKIP() << "the network has no banner";
  start(oneNetwork(network));
  const auto banner = manager->getBannerAd();
  banner->setAnchor(0.5f, 1.0f);
  banner->setPosition(300.0f, 320.0f);
  banner->setVisible(true);
  run(2.0, [&] { return host.state(network.plugin)["ads"]["B1"]["loaded"] == true; });
  const auto state = host.state(network.plugin)["ads"]["B1"];
  EXPECT_EQ(state["loaded"], true);
  EXPECT_EQ(state["visible"], true);
  // The banner is 640 x 100 pixels: its top centre at (300, 320) points is (600, 0) pixels.
  EXPECT_EQ(state["x"], 280);
  EXPECT_EQ(state["y"], 0);
  EXPECT_EQ(banner->getSize(), std::make_pair(320.0f, 50.0f));
}

TEST_P(EachNetwork, AFailedLoadIsRetriedOnTheConfiguredBackoff) {
  const auto& network = GetParam();
  host.configure(network.plugin, {{"load", "nofill"}, {"rewardedAvailable", false}});
  start(oneNetwork(network, {{"reload_params", {2, 2, 10}}}));
  constexpr float Step = 0.05f;
  run(
      32.0, [] { return false; }, Step);

  const auto loads = loadTimes(network);
  // The first load, then waits of d + u after each failure: d = 2, 4, 8, 10, u in [0, 1).
  ASSERT_GE(loads.size(), 5u) << host.printable();
  const std::vector<double> waits{2, 4, 8, 10};
  for (std::size_t k = 0; k < waits.size(); ++k) {
    const double gap = loads[k + 1] - loads[k] - network.loadDuration;
    EXPECT_GE(gap, waits[k] - Step) << "attempt " << k + 1;
    EXPECT_LT(gap, waits[k] + 1 + 2 * Step) << "attempt " << k + 1;
  }
  // Once the network fills, the attempts stop.
  host.configure(network.plugin, {{"load", "fill"}, {"rewardedAvailable", true}, {"has", "true"}});
  run(
      12.0, [] { return false; }, Step);
  const auto filled = nextSeq();
  run(
      25.0, [] { return false; }, Step);
  EXPECT_TRUE(loadTimes(network, filled).empty());
}

TEST_P(EachNetwork, ADuplicatedOutcomeEndsTheShowOnceAndLaterShowsWork) {
  const auto& network = GetParam();
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  host.script({{"prefix", network.showTag}, {"fault", "twice"}, {"simulate", true}});
  int completions = 0;
  auto first = startTask(rewarded->show());
  run(5.0, [&] { return first->done; });
  completions += first->done && first->get() == AdResult::Completed;
  run(1.0, [] { return false; });
  EXPECT_EQ(completions, 1);
  // The second close found no show to end; the next show is the network's own.
  settle(rewarded);
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
}

TEST_P(EachNetwork, AGarbledCloseEndsTheShowWithoutAReward) {
  const auto& network = GetParam();
  expectNoViolations = true;
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  host.script({{"prefix", network.showTag}, {"fault", "malformed"}, {"simulate", true}});
  EXPECT_EQ(show(rewarded)->get(), AdResult::ClosedWithoutReward);
  settle(rewarded);
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
}

TEST_P(EachNetwork, AShowTheHostNeverEndsHoldsEveryFullScreenShowUntilItEnds) {
  const auto& network = GetParam();
  start(oneNetwork(network));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  host.configure(network.plugin, {{"show", "never"}});
  auto held = startTask(rewarded->show());
  run(
      30.0, [] { return false; }, 0.1f);
  EXPECT_FALSE(held->done);
  // The shared show capper is locked meanwhile: nothing is sent for another show.
  const auto from = nextSeq();
  EXPECT_EQ(show(manager->getInterstitialAd(), 0.5)->get(),
            network.interstitialId != nullptr ? AdResult::Capped : AdResult::NoAd);
  EXPECT_TRUE(received(from).empty());
  // The host's close, when it comes at last, ends it once.
  host.configure(network.plugin, {{"show", "reward"}});
  host.send(network.closeTag, network.closeEarned);
  run(1.0, [&] { return held->done; });
  ASSERT_TRUE(held->done);
  EXPECT_EQ(held->get(), AdResult::Completed);
  settle(rewarded);
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
}

INSTANTIATE_TEST_SUITE_P(Networks, EachNetwork, ::testing::ValuesIn(networks()),
                         [](const ::testing::TestParamInfo<Network>& info) { return std::string(info.param.plugin); });

TEST_F(AdScenarioJvmTest, StartUpWaitsForUnityAdsAtMostItsTimeOutAndThenMakesTheAdsFormatByFormat) {
  host.configure("UnityAds", {{"initialize", "never"}});
  manager = std::make_shared<DefaultAdsManager>(R"({
      "networks": [{"network": "unity_ads", "app_id": "placeholder-game", "time_out": 5}, {"network": "ad_mob"}],
      "ads": [{"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}},
              {"format": "banner", "instance": {"network": "ad_mob", "id": "B1"}}]})");
  auto initialized = startTask(manager->initialize());
  // Before the manager is ready a show answers "no ad", with nothing sent.
  const auto early = nextSeq();
  EXPECT_EQ(startTask(manager->getRewardedAd()->show())->get(), AdResult::NoAd);
  EXPECT_TRUE(received(early).empty());

  double adMobAdded = -1;
  run(10.0, [&] {
    for (const auto& entry : host.transcript()) {
      if (entry["kind"] == "zo_staticAddPlugin" && entry["message"] == "AdMob") adMobAdded = entry["t"].get<double>();
    }
    return adMobAdded >= 0;
  });
  EXPECT_GE(adMobAdded, 5.0 - 1e-9);
  EXPECT_LE(adMobAdded, 5.0 + 2 * Frame);
  run(2.0, [&] { return initialized->done; });
  ASSERT_TRUE(initialized->get());
  // The banner's messages come before the rewarded ad's, whatever the order of "ads".
  std::vector<std::string> creates;
  for (const auto& tag : received()) {
    if (tag.find("BridgeCreate") != std::string::npos) creates.push_back(tag);
  }
  EXPECT_EQ(creates, (std::vector<std::string>{"AdMobBridgeCreateBannerAd", "AdMobBridgeCreateRewardedAd"}));
}

TEST_F(AdScenarioJvmTest, ANetworkListedTwiceEndsTheStartWhenItsSecondBridgeCannotBeMade) {
  manager = std::make_shared<DefaultAdsManager>(R"({
      "networks": [{"network": "iron_source", "app_id": "k1"}, {"network": "iron_source", "app_id": "k1"}],
      "ads": [{"format": "rewarded", "instance": {"network": "iron_source"}}]})");
  auto initialized = startTask(manager->initialize());
  run(2.0, [&] { return initialized->done; });
  ASSERT_TRUE(initialized->done);
  EXPECT_THROW(initialized->get(), std::runtime_error);
  int added = 0;
  for (const auto& entry : host.transcript()) added += entry["kind"] == "zo_staticAddPlugin";
  EXPECT_GE(added, 2);
  EXPECT_TRUE(host.sent("IronSourceBridgeHasRewardedAd").empty());
  EXPECT_EQ(startTask(manager->getRewardedAd()->show())->get(), AdResult::NoAd);
}

TEST_F(AdScenarioJvmTest, TheWaterfallFallsThroughANetworkWithoutFill) {
  host.configure("AdMob", {{"load", "nofill"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}, {"network": "unity_ads", "app_id": "g", "time_out": 5}],
      "ads": [{"format": "rewarded", "reload_params": [1, 2, 10],
               "instance": [{"network": "ad_mob", "id": "R1"}, {"network": "unity_ads", "id": "UR1"}]}]})"));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  const auto from = nextSeq();
  EXPECT_EQ(show(rewarded)->get(), AdResult::Completed);
  const auto tags = received(from);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "AdMobRewardedAd_show_R1"), 0);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "UnityAdsBridgeShowRewardedAd"), 1);
}

TEST_F(AdScenarioJvmTest, AFailedShowMovesOnToTheNextNetworkInTheSameShow) {
  host.configure("AdMob", {{"show", "fail"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}, {"network": "facebook_ads"}],
      "ads": [{"format": "interstitial", "instance": [{"network": "ad_mob", "id": "I1"},
                                                      {"network": "facebook_ads", "id": "F1"}]}]})"));
  const auto interstitial = manager->getInterstitialAd();
  run(3.0, [&] { return host.state("FacebookAds")["ads"]["F1"]["loaded"] == true; });
  const auto from = nextSeq();
  EXPECT_EQ(show(interstitial)->get(), AdResult::Completed);
  const auto tags = received(from);
  const std::vector<std::string> order{ConnectionTest, "AdMobInterstitialAd_show_I1", "AdMobInterstitialAd_load_I1",
                                       "FacebookInterstitialAd_show_F1", "FacebookInterstitialAd_load_F1"};
  EXPECT_EQ(tags, order);
}

TEST_F(AdScenarioJvmTest, TheFirstBannerOfTheWaterfallToHaveLoadedHoldsTheScreen) {
  host.configure("AdMob", {{"loadDelay", 2.0}});
  host.configure("FacebookAds", {{"loadDelay", 0.5}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}, {"network": "facebook_ads"}],
      "ads": [{"format": "banner", "instance": [{"network": "ad_mob", "id": "B1"},
                                                {"network": "facebook_ads", "id": "FB1"}]}]})"));
  const auto banner = manager->getBannerAd();
  banner->setVisible(true);
  // Both items are asked at once; Facebook's loads first and is shown.
  EXPECT_EQ(host.sent("AdMobBannerAd_load_B1").size(), 1u);
  EXPECT_EQ(host.sent("FacebookBannerAd_load_FB1").size(), 1u);
  run(1.0, [] { return false; });
  EXPECT_EQ(host.state("FacebookAds")["ads"]["FB1"]["visible"], true);
  EXPECT_EQ(host.state("AdMob")["ads"]["B1"]["visible"], false);
  // AdMob's, earlier in the waterfall, takes the screen when it loads.
  run(2.0, [] { return false; });
  EXPECT_EQ(host.state("AdMob")["ads"]["B1"]["visible"], true);
  EXPECT_EQ(host.state("FacebookAds")["ads"]["FB1"]["visible"], false);
  // The largest width and height over the items, in points.
  EXPECT_EQ(banner->getSize(), std::make_pair(320.0f, 50.0f));
}

TEST_F(AdScenarioJvmTest, RetriesUnderALoadCapperAreSilentUntilItsIntervalHasPassed) {
  host.configure("AdMob", {{"load", "nofill"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}],
      "ads": [{"format": "interstitial", "load_interval": 10, "reload_params": [2, 2, 10],
               "instance": {"network": "ad_mob", "id": "I1"}}]})"));
  run(
      20.0, [] { return false; }, 0.05f);
  std::vector<double> loads;
  for (const auto& entry : host.sent("AdMobInterstitialAd_load_I1")) loads.push_back(entry["t"].get<double>());
  // The first load fails 0.5 s later; the attempts after 2 + u and 4 + u s fall within the 10 s
  // of the capper and send nothing; the one after 8 + u s sends.
  ASSERT_GE(loads.size(), 2u) << host.printable();
  EXPECT_GE(loads[1] - loads[0], 0.5 + 2 + 4 + 8);
  EXPECT_LT(loads[1] - loads[0], 0.5 + 2 + 4 + 8 + 3 + 0.2);
}

TEST_F(AdScenarioJvmTest, ALoadThatIsNeverAnsweredMakesEveryShowNotLoaded) {
  host.configure("AdMob", {{"load", "never"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}],
      "ads": [{"format": "interstitial", "instance": {"network": "ad_mob", "id": "I1"}}]})"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto from = nextSeq();
    EXPECT_EQ(show(manager->getInterstitialAd())->get(), AdResult::NotLoaded);
    EXPECT_EQ(received(from), (std::vector<std::string>{ConnectionTest}));
    run(0.2, [] { return false; });
  }
  EXPECT_EQ(host.sent("AdMobInterstitialAd_load_I1").size(), 1u);
}

TEST_F(AdScenarioJvmTest, OfflineShowsAreRefusedAndARefusedCreateIsANullAdThatNeverLoads) {
  host.configure("AdMob", {{"create", "refuse"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}],
      "ads": [{"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}},
              {"format": "interstitial", "instance": {"network": "ad_mob", "id": "I1"}}]})"));
  // Both creations are refused, so both formats hold null ads inside their generic ads: a show
  // tests the connection, then is not loaded.
  for (const auto& ad : {manager->getRewardedAd(), manager->getInterstitialAd()}) {
    const auto from = nextSeq();
    EXPECT_EQ(show(ad)->get(), AdResult::NotLoaded);
    EXPECT_EQ(received(from), (std::vector<std::string>{ConnectionTest}));
    run(0.2, [] { return false; });
  }
  host.configure("Platform", {{"connected", false}});
  EXPECT_EQ(show(manager->getRewardedAd())->get(), AdResult::NoConnection);
}

TEST_F(AdScenarioJvmTest, AStrayCloseOfAnotherNetworkEndsThePendingShow) {
  host.configure("AdMob", {{"show", "never"}});
  start(json::parse(R"({"networks": [{"network": "ad_mob"}, {"network": "vungle", "app_id": "v"}],
      "ads": [{"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}}]})"));
  const auto rewarded = manager->getRewardedAd();
  settle(rewarded);
  auto pending = startTask(rewarded->show());
  run(2.0, [] { return false; });
  ASSERT_FALSE(pending->done);
  // The host's own mediation closed the show through Vungle: the shared displayer ends it.
  host.send("VungleBridgeOnClosed", R"({"ad_id":"unknown","rewarded":true})");
  run(0.5, [&] { return pending->done; });
  ASSERT_TRUE(pending->done);
  EXPECT_EQ(pending->get(), AdResult::Completed);
  // AdMob's own late close finds nothing to end; with no show pending a stray close changes nothing.
  host.send("AdMobRewardedAd_onClosed_R1", "true");
  host.send("VungleBridgeOnClosed", R"({"ad_id":"unknown","rewarded":true})");
  run(0.5, [] { return false; });
}

}  // namespace
