// One interstitial and one rewarded ad loaded and shown through the Java host's ad simulator,
// over real JNI, as the ads manager chains them: lazy -> generic -> guard -> default network ad.
#include <support/JvmEnvironment.hpp>
#include <support/TaskProbe.hpp>

#include <zo/ads/Capper.hpp>
#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/ads/GuardedBannerAd.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/ads/MessageHelper.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/core/PluginManagerUtils.hpp>
#include <zo/services/GenericBannerAd.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/LazyBannerAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using zo::ads::AdResult;
using zo::core::PluginManager;
using zo::testing::startTask;

// Seconds of simulated time that the host and the engine advance together in one pass of run.
constexpr float Frame = 1.0f / 60;

// Time moves for these tests through run, so a host answer that takes time arrives while a test is
// running frames, not between two of its statements.
class AdHostTest : public zo::testing::JvmTest {
 protected:
  // Shared by the full-screen ads of one test, so a show of one ad also holds back the others for
  // 0.1 s. Tests therefore run 0.2 s of frames before a further show.
  std::shared_ptr<zo::ads::ICapper> showCapper = std::make_shared<zo::ads::Capper>(0.1f);
  // Ads to destroy at the end. An ad built without make has to be added by the test itself.
  std::vector<std::shared_ptr<zo::ads::IAd>> ads;

  // The static's initialiser runs once per process, so the first test adds the plugin and later
  // ones reuse it. The base set-up has to come first because the plugin is added on the host.
  void SetUp() override {
    JvmTest::SetUp();
    // The network's bridge comes with the ads manager; here the plugin is added and the ads are
    // created on the host the way the bridge does it.
    static const bool added = (zo::core::PluginManagerUtils::addPlugin("AdMob"), true);
    (void)added;
  }

  void TearDown() override {
    // Nothing may be left showing in the process-wide displayer.
    EXPECT_FALSE(zo::ads::MediationManager::getInstance().getAdDisplayer()->isProcessing());
    // The ads are destroyed before the base tear-down, while the host they talk to is still in
    // place.
    for (const auto& ad : ads) {
      ad->destroy();
    }
    JvmTest::TearDown();
  }

  /// The configured chain around one AdMob full-screen ad that the host creates.
  std::shared_ptr<zo::services::LazyFullScreenAd> make(const std::string& kind, const std::string& id,
                                                       zo::ads::DefaultFullScreenAd::ResultParser parser,
                                                       std::shared_ptr<zo::ads::ICapper> displayCapper) {
    auto& bridge = PluginManager::getBridge();
    // The host's ad is created first, because the native object built next addresses it by the
    // same kind and id: "InterstitialAd" and "I1" give tags such as AdMobInterstitialAd_load_I1.
    EXPECT_EQ(bridge.call("AdMobBridgeCreate" + kind, id), "true");
    // The parser decides what a close means: the interstitials pass one that completes on any
    // close, the rewarded ads one that reads the message text.
    auto network = std::make_shared<zo::ads::DefaultFullScreenAd>(
        "AdMob" + kind, bridge, PluginManager::getLogger(), zo::ads::MediationManager::getInstance().getAdDisplayer(),
        [] {}, parser, "ad_mob", id);
    auto generic = std::make_shared<zo::services::GenericFullScreenAd>(
        std::make_shared<zo::ads::GuardedFullScreenAd>(network), displayCapper, std::make_shared<zo::ads::LockCapper>(),
        std::make_shared<zo::ads::NullRetrier>());
    auto lazy = std::make_shared<zo::services::LazyFullScreenAd>(showCapper);
    // Tests wait for isLoaded without calling load, so wiring up the chain must be enough to start
    // the first load.
    lazy->setAd(generic);
    ads.push_back(lazy);
    return lazy;
  }

  /// Host and engine frames until `done` or `seconds` of time.
  template <class Done>
  void run(double seconds, Done done) {
    // The condition is checked before each frame, so nothing moves if it already holds. The host
    // ticks first, which lets the engine step handle its messages in the same frame. Running out
    // of time is not reported, so callers check the outcome themselves.
    for (double t = 0; t < seconds && !done(); t += Frame) {
      host.tick(Frame);
      engine::Director::getInstance()->step(Frame);
    }
  }

  /// The tags the host received from the library, in order.
  std::vector<std::string> received() const {
    std::vector<std::string> tags;
    for (const auto& entry : host.transcript()) {
      // "n2h" marks messages from native code to the host; "h2n" marks the opposite direction.
      if (entry["dir"] == "n2h") tags.push_back(entry["tag"]);
    }
    return tags;
  }
};

TEST_F(AdHostTest, AnInterstitialLoadsShowsAndCompletes) {
  auto interstitial =
      make("InterstitialAd", "I1", &zo::ads::HostDrivenAd::anyCompleted, std::make_shared<zo::ads::Capper>(30.0f));
  run(2.0, [&] { return interstitial->isLoaded(); });
  ASSERT_TRUE(interstitial->isLoaded());

  auto show = startTask(interstitial->show());
  run(5.0, [&] { return show->done; });
  ASSERT_TRUE(show->done);
  // The list below reads as one full cycle: create, first load, the connection test made by the
  // show, the show, and the reload after the close.
  EXPECT_EQ(show->get(), AdResult::Completed);

  // The guard answers every isLoaded itself: the host is never asked.
  EXPECT_EQ(received(), (std::vector<std::string>{"AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd_load_I1",
                                                  "Platform_testConnection", "AdMobInterstitialAd_show_I1",
                                                  "AdMobInterstitialAd_load_I1"}));
  // The host echoed the connection test's time-out.
  const auto test = host.sent("Platform_testConnection").back();
  // The expected number is 0.2f widened to double, so a comparison with the double 0.2 would fail.
  EXPECT_EQ(json::parse(test["inner"].get<std::string>())["time_out"].get<double>(), 0.20000000298023224);
  // Capped for its interval now.
  run(0.2, [] { return false; });
  // The 0.2 s just run is past the shared capper's 0.1 s, so this answer comes from the ad's own
  // 30 s capper.
  EXPECT_EQ(startTask(interstitial->show())->get(), AdResult::Capped);
}

TEST_F(AdHostTest, ARewardedAdCompletesWhenTheRewardIsEarnedAndOnlyThen) {
  // The setting is keyed by id, so R2 closes without a reward while R1 keeps the simulator's
  // default.
  host.configure("AdMob", {{"ads", {{"R2", {{"show", "noreward"}}}}}});
  auto rewarded =
      make("RewardedAd", "R1", &zo::ads::HostDrivenAd::rewardedByText, std::make_shared<zo::ads::LockCapper>());
  auto unrewarded =
      make("RewardedAd", "R2", &zo::ads::HostDrivenAd::rewardedByText, std::make_shared<zo::ads::LockCapper>());
  run(2.0, [&] { return rewarded->isLoaded() && unrewarded->isLoaded(); });

  auto show = startTask(rewarded->show());
  run(5.0, [&] { return show->done; });
  EXPECT_EQ(show->get(), AdResult::Completed);

  // Without this pause the shared show capper would still be closed and the second show would
  // answer Capped.
  run(0.2, [] { return false; });
  auto withoutReward = startTask(unrewarded->show());
  run(5.0, [&] { return withoutReward->done; });
  EXPECT_EQ(withoutReward->get(), AdResult::ClosedWithoutReward);

  const auto closes = host.transcript();
  std::vector<std::string> closeTexts;
  // Picks out the raw close messages sent by the host, to tie each result above to its text:
  // "true" became Completed and "false" became ClosedWithoutReward.
  for (const auto& entry : closes) {
    if (entry["dir"] == "h2n" && entry["tag"].get<std::string>().find("_onClosed_") != std::string::npos) {
      closeTexts.push_back(entry["message"]);
    }
  }
  EXPECT_EQ(closeTexts, (std::vector<std::string>{"true", "false"}));
  // Shown ads reload.
  const auto state = host.state("AdMob")["ads"];
  // One load filled the ad for its show and the second followed the close.
  EXPECT_EQ(state["R1"]["loads"], 2);
  EXPECT_EQ(state["R2"]["shows"], 1);
}

TEST_F(AdHostTest, TheSimulatorsKnobsAndFaultsReachTheAdAsFailures) {
  host.configure("AdMob", {{"ads", {{"I2", {{"load", "nofill"}}}}}});
  auto interstitial =
      make("InterstitialAd", "I2", &zo::ads::HostDrivenAd::anyCompleted, std::make_shared<zo::ads::LockCapper>());
  std::vector<zo::ads::AdLoadResult> results;
  // Adding the observer after make loses nothing, since the load's outcome arrives once run moves
  // time.
  interstitial->addObserver({{}, [&](const zo::ads::AdLoadResult& r) { results.push_back(r); }, {}});
  run(2.0, [&] { return !results.empty(); });
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].result);
  EXPECT_EQ(results[0].errorCode, 3);
  EXPECT_EQ(results[0].errorMessage, "No fill");

  // The changed setting applies to the next load, which the test then starts by hand.
  host.configure("AdMob", {{"ads", {{"I2", {{"load", "fill"}}}}}});
  auto load = startTask(interstitial->load());
  run(2.0, [&] { return load->done; });
  EXPECT_EQ(load->get(), true);

  // A script rule that lets the simulator act, with its failure.
  host.script({{"prefix", "AdMobInterstitialAd_show_"}, {"fault", "fail"}, {"simulate", true}});
  auto show = startTask(interstitial->show());
  run(5.0, [&] { return show->done; });
  EXPECT_EQ(show->get(), AdResult::Failed);
}

TEST_F(AdHostTest, ABannerIsPlacedOnTheHostInNativePixels) {
  // The game's window: 960 x 640 pixels, 480 x 320 points at fixed height.
  auto* director = engine::Director::getInstance();
  // 960 pixels over 480 points, and 640 over 320, make 2 pixels per point; the numbers below rest
  // on this scale.
  auto* view = engine::GLView::createWithRect("ads", engine::Rect(0, 0, 960, 640));
  director->setOpenGLView(view);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);

  auto& bridge = PluginManager::getBridge();
  ASSERT_EQ(bridge.call("AdMobBridgeCreateBannerAd", R"({"adId":"B1","adSize":0})"), "true");
  const auto size = json::parse(bridge.call("AdMobBridgeGetBannerAdSize", "0"));
  EXPECT_EQ(size, json::parse(R"({"height":100,"width":640})"));
  // The host reports its size in pixels, 640 x 100, and it is passed on unconverted; getSize later
  // gives it as 320 x 50 points.
  auto network = std::make_shared<zo::ads::DefaultBannerAd>(
      "AdMobBannerAd", bridge, PluginManager::getLogger(), [] {}, "ad_mob", "B1",
      std::pair<int, int>{size["width"], size["height"]});
  auto banner = std::make_shared<zo::services::LazyBannerAd>();
  ads.push_back(banner);
  banner->setAd(std::make_shared<zo::services::GenericBannerAd>(std::make_shared<zo::ads::GuardedBannerAd>(network),
                                                                std::make_shared<zo::ads::LockCapper>(),
                                                                std::make_shared<zo::ads::NullRetrier>()));
  banner->setAnchor(0.5f, 1.0f);
  banner->setPosition(300.0f, 320.0f);
  banner->setVisible(true);
  run(2.0, [&] { return host.state("AdMob")["ads"]["B1"]["loaded"] == true; });

  const auto state = host.state("AdMob")["ads"]["B1"];
  EXPECT_EQ(state["loaded"], true);
  EXPECT_EQ(state["visible"], true);
  // The anchor point is (300, 320) points, or (600, 640) pixels. Half the banner's 640 pixels lies
  // to its left, so x is 600 - 320 = 280. The host counts y from the top, so the top edge of the
  // 640-pixel window is 0.
  EXPECT_EQ(state["x"], 280);
  EXPECT_EQ(state["y"], 0);
  EXPECT_EQ(banner->getSize(), std::make_pair(320.0f, 50.0f));
  // The director is shared by the whole process, so the view is taken off again for the tests that
  // follow.
  director->setOpenGLView(nullptr);
}

TEST_F(AdHostTest, TheHostRoutesExactlyTheLibrarysPerAdSuffixes) {
  const auto suffixes = host.state("AdMob")["suffixes"];
  const auto& names = zo::ads::MessageHelper::suffixes().names();
  // Stops the test on different lengths, because the loop below indexes both lists by the same i.
  // The comparison covers the order of the suffixes as well as their text.
  ASSERT_EQ(suffixes.size(), names.size());
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    EXPECT_EQ(suffixes[i].get<std::string>(), names[i]);
  }
}

}  // namespace
