// The ad chain as the ads manager builds it, over the per-ad tags of a scripted host, on the
// manual clock: lazy ad -> generic ad -> (waterfall) -> guard -> default network ad.
#include <support/FakeMessageBridge.hpp>
#include <support/LogSink.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/ads/DefaultBannerAd.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/GuardedBannerAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/ads/MultiFullScreenAd.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/GenericBannerAd.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/LazyBannerAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using ads::AdResult;
using ads::MessageHelper;
using Kind = zo::testing::FakeMessageBridge::Entry::Kind;
using zo::testing::AdClock;
using zo::testing::FakeMessageBridge;
using zo::testing::startTask;

// A show stays suspended on this request until the test answers it.
constexpr const char* ConnectionTestTag = "Platform_testConnection";

/// What the configuration would ask for one full-screen instance.
struct Instance {
  std::string prefix;
  std::string id;
  // By default any close message counts as Completed; a rewarded ad passes rewardedByText, which
  // accepts nothing but the exact text "true".
  ads::DefaultFullScreenAd::ResultParser parser = &ads::HostDrivenAd::anyCompleted;
  std::string network = "ad_mob";
};

// Real ads run against a scripted host here, so a test controls what the host delivers, how it
// answers the connection test and how far the clock moves. A show passes the shared cap in the
// lazy ad first, then the generic ad's own cap and connection test, and reaches the host last.
struct AdScenarioTest : ::testing::Test {
  AdClock clock;
  FakeMessageBridge bridge;
  zo::testing::LogSink log;
  core::Logger logger = log.makeLogger();
  // Bound by reference to a member of a singleton, so a show left in progress would still be in
  // progress for the next test.
  const std::shared_ptr<ads::IAsyncHelper<AdResult>>& displayer = ads::MediationManager::getInstance().getAdDisplayer();
  // One capper for the lazy ads of a test. It is what lets a show in one format refuse a show in
  // another, and it stays capped for 0.1 s after a show ends.
  std::shared_ptr<ads::ICapper> showCapper = std::make_shared<ads::Capper>(0.1f);
  std::vector<MessageHelper> made;
  // Every ad a test makes lives until the fixture has let the host end what is pending.
  std::vector<std::shared_ptr<ads::IAd>> keep;

  void SetUp() override {
    core::Platform::initialize(bridge);
    bridge.replyAlways("Platform_getDensity", "2");
  }

  void TearDown() override {
    // Leave the process-wide displayer idle and nothing waiting on the host.
    while (displayer->isProcessing()) {
      // A loop and not a single call: failing one item of a waterfall can start the show of the
      // next, which makes the displayer busy again.
      displayer->resolve(AdResult::Failed);
    }
    while (bridge.answerOldest(ConnectionTestTag, "false")) {
    }
    // Loads are failed last, because a show that ended above may have started a reload of its own.
    for (const auto& tags : made) {
      bridge.deliver(tags.onFailedToLoad(), R"({"code":0,"message":"test over"})");
    }
  }

  std::shared_ptr<ads::GuardedFullScreenAd> network(const Instance& instance) {
    made.emplace_back(instance.prefix, instance.id);
    // The guard is the outer layer and refuses a second load while one is under way; the default
    // ad inside it turns calls into tagged host messages.
    auto ad = std::make_shared<ads::GuardedFullScreenAd>(std::make_shared<ads::DefaultFullScreenAd>(
        instance.prefix, bridge, logger, displayer, [] {}, instance.parser, instance.network, instance.id));
    keep.push_back(ad);
    return ad;
  }

  std::shared_ptr<LazyFullScreenAd> lazy(
      const std::shared_ptr<ads::IFullScreenAd>& inner, std::shared_ptr<ads::ICapper> displayCapper,
      std::shared_ptr<ads::ICapper> loadCapper = std::make_shared<ads::LockCapper>(),
      std::shared_ptr<ads::IRetrier> retrier = std::make_shared<ads::NullRetrier>()) {
    auto generic = std::make_shared<GenericFullScreenAd>(inner, displayCapper, loadCapper, retrier);
    auto ad = std::make_shared<LazyFullScreenAd>(showCapper);
    // Handing over the ad starts its first load at once, so a test that scripts the host's
    // reaction to loads must do so before it calls this method.
    ad->setAd(generic);
    keep.push_back(ad);
    return ad;
  }

  std::shared_ptr<LazyFullScreenAd> interstitial(const std::string& id = "I1") {
    // The 30 s are the display interval, started by a completed show and not by a failed one.
    return lazy(network({"AdMobInterstitialAd", id}), std::make_shared<ads::Capper>(30.0f));
  }

  std::shared_ptr<LazyFullScreenAd> rewarded(const std::string& id = "R1") {
    return lazy(network({"AdMobRewardedAd", id, &ads::HostDrivenAd::rewardedByText}),
                std::make_shared<ads::LockCapper>());
  }

  /// The tags the host received since the last call, in order (calls and async requests).
  std::vector<std::string> received() {
    std::vector<std::string> tags;
    for (const auto& entry : bridge.transcript()) {
      if (entry.kind != Kind::Delivery && entry.tag != "Platform_getDensity") {
        tags.push_back(entry.tag);
      }
    }
    // Clearing turns a call into a checkpoint; a bare received() just discards the tags of the
    // setup.
    bridge.clearTranscript();
    return tags;
  }

  void loaded(const std::string& prefix, const std::string& id) {
    bridge.deliver(MessageHelper(prefix, id).onLoaded(), "");
  }
};

// Counting from the close at 0, the 30 s interval refuses the shows at 0.11 and 29.91. The second
// refusal also restarts the shared 0.1 s cap, so both have run out by 30.01, where the show gets
// through to the connection test.
TEST_F(AdScenarioTest, AnInterstitialCompletesReloadsAndIsCappedForItsInterval) {
  auto ad = interstitial();
  EXPECT_EQ(received(), std::vector<std::string>{"AdMobInterstitialAd_load_I1"});
  std::vector<ads::AdLoadResult> results;
  ad->addObserver({{}, [&](const ads::AdLoadResult& r) { results.push_back(r); }, {}});
  loaded("AdMobInterstitialAd", "I1");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].network, "ad_mob");
  EXPECT_TRUE(results[0].result);
  EXPECT_TRUE(ad->isLoaded());

  auto show = startTask(ad->show());
  bridge.answerOldest(ConnectionTestTag, "true");
  bridge.deliver("AdMobInterstitialAd_onClosed_I1", "whatever");
  EXPECT_EQ(show->value, AdResult::Completed);
  EXPECT_EQ(received(), (std::vector<std::string>{ConnectionTestTag, "AdMobInterstitialAd_show_I1",
                                                  "AdMobInterstitialAd_load_I1"}));

  // Every full-screen format waits 0.1 s; this one its 30 s interval, with nothing sent.
  loaded("AdMobInterstitialAd", "I1");
  clock.advance(0.11);
  EXPECT_EQ(startTask(ad->show())->value, AdResult::Capped);
  clock.advance(29.8);
  EXPECT_EQ(startTask(ad->show())->value, AdResult::Capped);
  EXPECT_TRUE(received().empty());
  clock.advance(0.1);
  auto again = startTask(ad->show());
  EXPECT_EQ(received(), std::vector<std::string>{ConnectionTestTag});
  bridge.answerOldest(ConnectionTestTag, "false");
  EXPECT_EQ(again->value, AdResult::NoConnection);
}

TEST_F(AdScenarioTest, AFailedShowReloadsWithoutTheIntervalCap) {
  auto ad = interstitial();
  loaded("AdMobInterstitialAd", "I1");
  received();
  auto show = startTask(ad->show());
  bridge.answerOldest(ConnectionTestTag, "true");
  bridge.deliver("AdMobInterstitialAd_onFailedToShow_I1", R"({"code":1,"message":"x"})");
  EXPECT_EQ(show->value, AdResult::Failed);
  EXPECT_EQ(received(), (std::vector<std::string>{ConnectionTestTag, "AdMobInterstitialAd_show_I1",
                                                  "AdMobInterstitialAd_load_I1"}));
  // This outlasts the shared 0.1 s cap but not a 30 s interval, so reaching the connection test
  // below proves that the failed show did not start the interval.
  clock.advance(0.11);
  auto next = startTask(ad->show());
  // The reload is still under way: its guard refuses a second one.
  EXPECT_EQ(received(), std::vector<std::string>{ConnectionTestTag});
  bridge.answerOldest(ConnectionTestTag, "false");
  // The ad is still loading, so the result waits for the rest of the 0.1 s even after the offline
  // answer.
  clock.advance(0.11);
  EXPECT_EQ(next->value, AdResult::NoConnection);
}

TEST_F(AdScenarioTest, ARewardedCloseIsRewardedOnlyForExactlyTrue) {
  auto ad = rewarded();
  for (const auto& [close, result] :
       std::vector<std::pair<std::string, AdResult>>{{"true", AdResult::Completed},
                                                     {"false", AdResult::ClosedWithoutReward},
                                                     {"", AdResult::ClosedWithoutReward},
                                                     {"TRUE", AdResult::ClosedWithoutReward},
                                                     {" true", AdResult::ClosedWithoutReward}}) {
    // A show is followed by a reload that stays under way, so the ad has to be reported loaded
    // again on every pass.
    loaded("AdMobRewardedAd", "R1");
    auto show = startTask(ad->show());
    bridge.answerOldest(ConnectionTestTag, "true");
    bridge.deliver("AdMobRewardedAd_onClosed_R1", close);
    EXPECT_EQ(show->value, result) << '"' << close << '"';
    // No interval cap on rewarded ads: only the shared 0.1 s.
    clock.advance(0.11);
  }
}

TEST_F(AdScenarioTest, OfflineOrNotLoadedShowsAreRefusedAfterTheShortWait) {
  auto ad = interstitial();
  received();
  // The first load is still under way: only the test goes out.
  auto offline = startTask(ad->show());
  EXPECT_EQ(received(), std::vector<std::string>{ConnectionTestTag});
  bridge.answerOldest(ConnectionTestTag, "false");
  clock.advance(0.11);
  EXPECT_EQ(offline->value, AdResult::NoConnection);

  bridge.deliver("AdMobInterstitialAd_onFailedToLoad_I1", R"({"code":3,"message":"No fill"})");
  clock.advance(0.11);
  auto notLoaded = startTask(ad->show());
  EXPECT_EQ(received(), (std::vector<std::string>{"AdMobInterstitialAd_load_I1", ConnectionTestTag}));
  bridge.answerOldest(ConnectionTestTag, "true");
  // The answer "true" is already there, but the show gives its load 0.1 s to finish: still waiting
  // at 0.09, refused as NotLoaded at 0.11.
  clock.advance(0.09);
  EXPECT_FALSE(notLoaded->done);
  clock.advance(0.02);
  EXPECT_EQ(notLoaded->value, AdResult::NotLoaded);
}

TEST_F(AdScenarioTest, AnAdThatLoadsDuringTheWaitIsShown) {
  auto ad = interstitial();
  bridge.deliver("AdMobInterstitialAd_onFailedToLoad_I1", R"({"code":3,"message":"No fill"})");
  received();
  auto show = startTask(ad->show());
  clock.advance(0.02);
  bridge.answerOldest(ConnectionTestTag, "true");
  clock.advance(0.03);
  bridge.reply("AdMobInterstitialAd_isLoaded_I1", "true");
  loaded("AdMobInterstitialAd", "I1");
  // The load arrived at 0.02 + 0.03 = 0.05 s. This moves the clock to 0.11, past the 0.1 s wait,
  // after which the show goes out.
  clock.advance(0.06);
  EXPECT_EQ(received(), (std::vector<std::string>{"AdMobInterstitialAd_load_I1", ConnectionTestTag,
                                                  "AdMobInterstitialAd_show_I1"}));
  bridge.deliver("AdMobInterstitialAd_onClosed_I1", "");
  EXPECT_EQ(show->value, AdResult::Completed);
}

TEST_F(AdScenarioTest, OneFullScreenShowAtATimeAcrossFormats) {
  auto first = interstitial();
  auto second = rewarded();
  loaded("AdMobInterstitialAd", "I1");
  loaded("AdMobRewardedAd", "R1");
  received();

  auto show = startTask(first->show());
  bridge.answerOldest(ConnectionTestTag, "true");
  // The first show holds the shared cap from its start, so this one is refused in its lazy ad and
  // sends no connection test.
  EXPECT_EQ(startTask(second->show())->value, AdResult::Capped);
  bridge.deliver("AdMobInterstitialAd_onClosed_I1", "");
  EXPECT_EQ(show->value, AdResult::Completed);
  clock.advance(0.05);
  // A refusal here, at 0.05 s, does not restart the cap: the next show gets through at 0.05 + 0.06
  // = 0.11, while a restart would have held it until 0.15.
  EXPECT_EQ(startTask(second->show())->value, AdResult::Capped);
  EXPECT_EQ(received(), (std::vector<std::string>{ConnectionTestTag, "AdMobInterstitialAd_show_I1",
                                                  "AdMobInterstitialAd_load_I1"}));

  // A show refused inside the generic ad caps every format too; one refused by the lazy ad not.
  clock.advance(0.06);
  auto offline = startTask(second->show());
  bridge.answerOldest(ConnectionTestTag, "false");
  EXPECT_EQ(offline->value, AdResult::NoConnection);
  EXPECT_EQ(startTask(first->show())->value, AdResult::Capped);
  clock.advance(0.11);
  // Its own 30 s interval refuses it, and that refusal holds every format back again.
  EXPECT_EQ(startTask(first->show())->value, AdResult::Capped);
  EXPECT_TRUE(showCapper->isCapped());
}

TEST_F(AdScenarioTest, AShowTheHostNeverClosesHoldsEveryLaterFullScreenShow) {
  auto first = interstitial();
  auto second = rewarded();
  loaded("AdMobInterstitialAd", "I1");
  auto show = startTask(first->show());
  bridge.answerOldest(ConnectionTestTag, "true");
  // No time limit ends a show. The 0.1 s of the shared cap count from the end of a show, so after
  // 300 s the cap is still held; TearDown ends the show by resolving the displayer.
  clock.advance(300.0, 1.0f);
  EXPECT_FALSE(show->done);
  EXPECT_EQ(startTask(second->show())->value, AdResult::Capped);
}

TEST_F(AdScenarioTest, StrayEventsAreLoggedAndChangeNothing) {
  auto ad = interstitial();
  int clicks = 0;
  ad->addObserver({{}, {}, [&] { ++clicks; }});
  bridge.deliver("AdMobInterstitialAd_onClicked_I1", "");
  // No show is in progress, so this close has nothing to complete: it is logged as an error and
  // the displayer stays idle.
  bridge.deliver("AdMobInterstitialAd_onClosed_I1", "");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.count("this ad is expected to be displaying", core::LogLevel::Error), 1u);
  EXPECT_FALSE(displayer->isProcessing());
}

TEST_F(AdScenarioTest, RetriesFollowGrowingJitteredWaitsUntilALoadSucceeds) {
  std::vector<double> loads;
  // Installed before the ad is built, because building it already sends the first load. Returning
  // nullopt gives the call itself no reply; the outcome follows as a separate event.
  bridge.respondWith([&](const std::string& tag, const std::string&) -> std::optional<std::string> {
    if (tag == "AdMobInterstitialAd_load_I1") {
      loads.push_back(clock.now());
      if (loads.size() < 4) {
        bridge.deliverLater("AdMobInterstitialAd_onFailedToLoad_I1", R"({"code":3,"message":"No fill"})");
      } else {
        bridge.deliverLater("AdMobInterstitialAd_onLoaded_I1", "");
      }
    }
    return std::nullopt;
  });
  auto ad = lazy(network({"AdMobInterstitialAd", "I1"}), std::make_shared<ads::LockCapper>(),
                 std::make_shared<ads::LockCapper>(), std::make_shared<ads::Retrier>(2, 2, 10));
  // The three waits come to at most 2 + 4 + 8 plus 3 s of jitter, 17 s in all, so a loop that kept
  // running after the success would show a fifth load within 40 s.
  clock.advance(40.0);
  ASSERT_EQ(loads.size(), 4u);
  // The base wait doubles from 2 s and the jitter adds up to 1 s; the further 0.03 s below is
  // slack.
  const double delays[] = {2, 4, 8};
  for (int k = 0; k < 3; ++k) {
    const double wait = loads[k + 1] - loads[k];
    EXPECT_GE(wait, delays[k]) << k;
    EXPECT_LT(wait, delays[k] + 1.03) << k;
  }
}

// A capped attempt counts as a failed load, so the waits keep growing, but it does not restart the
// 10 s interval. Attempts fall at 2 to 3 s and 6 to 8 s, both refused, then at 14 to 17 s, which
// is the second load the host sees. The wait after that is at least 10 s and ends beyond the 20 s
// of this test.
TEST_F(AdScenarioTest, UnderALoadCapperOnlyAttemptsAfterTheIntervalReachTheHost) {
  std::vector<double> loads;
  bridge.respondWith([&](const std::string& tag, const std::string&) -> std::optional<std::string> {
    if (tag == "AdMobInterstitialAd_load_I1") {
      loads.push_back(clock.now());
      bridge.deliverLater("AdMobInterstitialAd_onFailedToLoad_I1", R"({"code":3,"message":"No fill"})");
    }
    return std::nullopt;
  });
  auto ad = lazy(network({"AdMobInterstitialAd", "I1"}), std::make_shared<ads::LockCapper>(),
                 std::make_shared<ads::Capper>(10.0f), std::make_shared<ads::Retrier>(2, 2, 10));
  clock.advance(20.0);
  // The waits 2+u and 4+u end within the interval and send nothing; the one after 8+u does.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_GE(loads[1], 14.0);
  EXPECT_LT(loads[1], 17.1);
  // No load has succeeded, so the retry loop is still waiting here and the ad is destroyed before
  // the test ends.
  ad->destroy();
}

TEST_F(AdScenarioTest, AWaterfallShowsTheNextItemInTheSameCallWhenTheFirstFailsToShow) {
  auto waterfall = std::make_shared<ads::MultiFullScreenAd>();
  waterfall->addItem(network({"AdMobInterstitialAd", "I1"}))
      .addItem(network({"FacebookInterstitialAd", "F1", &ads::HostDrivenAd::anyCompleted, "facebook_ads"}));
  auto ad = lazy(waterfall, std::make_shared<ads::LockCapper>());
  // The second item is loaded only after the first one's outcome.
  EXPECT_EQ(received(), std::vector<std::string>{"AdMobInterstitialAd_load_I1"});
  loaded("AdMobInterstitialAd", "I1");
  EXPECT_EQ(received(), std::vector<std::string>{"FacebookInterstitialAd_load_F1"});
  loaded("FacebookInterstitialAd", "F1");

  // One call and one connection test cover both attempts: the first item fails and is reloaded,
  // then the second is shown and its close gives the result.
  auto show = startTask(ad->show());
  bridge.answerOldest(ConnectionTestTag, "true");
  bridge.deliver("AdMobInterstitialAd_onFailedToShow_I1", R"({"code":1,"message":"x"})");
  bridge.deliver("FacebookInterstitialAd_onClosed_F1", "");
  EXPECT_EQ(show->value, AdResult::Completed);
  EXPECT_EQ(received(),
            (std::vector<std::string>{ConnectionTestTag, "AdMobInterstitialAd_show_I1", "AdMobInterstitialAd_load_I1",
                                      "FacebookInterstitialAd_show_F1", "FacebookInterstitialAd_load_F1"}));
}

TEST_F(AdScenarioTest, TheBannerIsPlacedInNativePixelsAndShownAgainWhenItLoads) {
  made.emplace_back("AdMobBannerAd", "B1");
  auto network = std::make_shared<ads::GuardedBannerAd>(std::make_shared<ads::DefaultBannerAd>(
      "AdMobBannerAd", bridge, logger, [] {}, "ad_mob", "B1", std::pair<int, int>{640, 100}));
  auto banner = std::make_shared<LazyBannerAd>();
  keep.push_back(banner);
  int bannerLoads = 0;
  banner->addObserver({[&] { ++bannerLoads; }, {}, {}});
  banner->setAd(std::make_shared<GenericBannerAd>(network, std::make_shared<ads::LockCapper>(),
                                                  std::make_shared<ads::NullRetrier>()));
  // The native 640 x 100 pixels at 2 pixels per point are 320 x 50 points.
  EXPECT_EQ(banner->getSize(), std::make_pair(320.0f, 50.0f));
  banner->setAnchor(0.5f, 1.0f);
  banner->setPosition(300.0f, 320.0f);
  banner->setVisible(true);

  std::vector<std::string> sent;
  for (const auto& entry : bridge.transcript()) {
    if (entry.kind == Kind::Call) {
      sent.push_back(entry.tag + " " + entry.message);
    }
  }
  // The host takes the top-left corner in pixels, y downwards, in a view 640 pixels high. The
  // first two positions precede any position from the game: 0 - 100 = -100. The cached (0, 0) is
  // the bottom-left, so y = 640 - 100 = 540. Anchor (0.5, 1) becomes native (0.5, 0), giving x = 0
  // - 320 = -320 and y = 640. Position (300, 320) becomes (600, 0), so x = 600 - 320 = 280.
  EXPECT_EQ(sent, (std::vector<std::string>{
                      R"(AdMobBannerAd_setPosition_B1 {"x":0,"y":-100})", "Platform_getDensity ",
                      "AdMobBannerAd_setVisible_B1 false", R"(AdMobBannerAd_setPosition_B1 {"x":0,"y":-100})",
                      R"(AdMobBannerAd_setPosition_B1 {"x":0,"y":540})", "AdMobBannerAd_load_B1 ",
                      R"(AdMobBannerAd_setPosition_B1 {"x":-320,"y":640})",
                      R"(AdMobBannerAd_setPosition_B1 {"x":280,"y":0})", "AdMobBannerAd_setVisible_B1 true"}));
  bridge.clearTranscript();
  loaded("AdMobBannerAd", "B1");
  // The load makes the lazy banner switch its visibility off and on again; the count of 2 from
  // received() shows that nothing else is sent.
  const auto toggles = bridge.sent("AdMobBannerAd_setVisible_B1");
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[0].message, "false");
  EXPECT_EQ(toggles[1].message, "true");
  EXPECT_EQ(received().size(), 2u);
  EXPECT_EQ(bannerLoads, 1);
  EXPECT_TRUE(network->isLoaded());
}

}  // namespace
}  // namespace zo::services
