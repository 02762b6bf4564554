/*
 * Covers the lazy ads, which exist before their real ad does and pass calls and events on once it
 * is set. The banner half checks the cached properties, their replay to a new ad and the repeated
 * showing after a load. The full-screen half checks the capper that two lazy ads share, which lets
 * one show run at a time. In both, replacing the ad must also move the event relay to the new one.
 */
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/services/LazyBannerAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using ads::AdResult;
using zo::testing::AdClock;
using zo::testing::FakeBannerAd;
using zo::testing::FakeFullScreenAd;
using zo::testing::startTask;

struct LazyBannerAdTest : ::testing::Test {
  std::shared_ptr<FakeBannerAd> inner = std::make_shared<FakeBannerAd>();
  std::shared_ptr<LazyBannerAd> lazy = std::make_shared<LazyBannerAd>();
  std::vector<std::string> events;

  void SetUp() override {
    // The event carries the number of calls the inner ad had received by then, which makes the
    // order of calls and notification visible.
    lazy->addObserver({[this] { events.push_back("loaded " + std::to_string(inner->calls.size())); }, {}, {}});
  }
  void TearDown() override { inner->settle(); }
};

TEST_F(LazyBannerAdTest, BeforeItsAdItAnswersFromTheCache) {
  EXPECT_FALSE(lazy->isLoaded());
  // Without an ad a load ends at once with false and does not wait for an ad to arrive.
  EXPECT_EQ(startTask(lazy->load())->value, false);
  EXPECT_EQ(lazy->getSize(), std::make_pair(0.0f, 0.0f));
  lazy->setVisible(true);
  lazy->setPosition(10.0f, 20.0f);
  lazy->setSize(320.0f, 50.0f);
  EXPECT_TRUE(lazy->isVisible());
  EXPECT_EQ(lazy->getPosition(), std::make_pair(10.0f, 20.0f));
  EXPECT_EQ(lazy->getSize(), std::make_pair(320.0f, 50.0f));
  EXPECT_EQ(lazy->getAnchor(), std::make_pair(0.0f, 0.0f));
}

TEST_F(LazyBannerAdTest, TheNewAdGetsTheCacheInOrderAndThenALoad) {
  lazy->setVisible(true);
  lazy->setAnchor(0.5f, 1.0f);
  lazy->setPosition(240.0f, 0.0f);
  lazy->setSize(320.0f, 50.0f);
  lazy->setAd(inner);
  // The load comes last, so the ad has its visibility, anchor, position and size before it starts
  // loading.
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"setVisible true", "setAnchor 0.5 1", "setPosition 240 0",
                                                    "setSize 320 50", "load"}));
}

TEST_F(LazyBannerAdTest, WithoutACachedSizeNoSizeIsSentAndTheSizeIsTheAds) {
  inner->size = {320.0f, 50.0f};
  lazy->setAd(inner);
  // Visibility, anchor and position are sent even with their default values. Size is the
  // exception, as a default of 0 x 0 would replace the ad's own 320 x 50.
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"setVisible false", "setAnchor 0 0", "setPosition 0 0", "load"}));
  EXPECT_EQ(lazy->getSize(), std::make_pair(320.0f, 50.0f));
}

TEST_F(LazyBannerAdTest, AVisibleBannerIsShownAgainBeforeTheGameHearsOfItsLoad) {
  lazy->setAd(inner);
  lazy->setVisible(true);
  inner->calls.clear();
  inner->fireLoaded();
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"setVisible false", "setVisible true"}));
  // The count of 2 means that both visibility calls had reached the ad before the observer ran.
  EXPECT_EQ(events, std::vector<std::string>{"loaded 2"});

  lazy->setVisible(false);
  inner->calls.clear();
  inner->fireLoaded();
  // A hidden banner is left alone on a load; toggling it would make it appear.
  EXPECT_TRUE(inner->calls.empty());
}

TEST_F(LazyBannerAdTest, OnlyTheCurrentAdIsRelayed) {
  auto second = std::make_shared<FakeBannerAd>();
  lazy->setAd(inner);
  lazy->setAd(second);
  inner->fireLoaded();
  EXPECT_TRUE(events.empty());
  second->fireLoaded();
  EXPECT_EQ(events.size(), 1u);

  // An empty ad stops the relay; the last ad stays in use.
  lazy->setAd(nullptr);
  second->fireLoaded();
  EXPECT_EQ(events.size(), 1u);
  lazy->setPosition(1.0f, 2.0f);
  EXPECT_EQ(second->position, std::make_pair(1.0f, 2.0f));
  second->settle();
}

TEST_F(LazyBannerAdTest, AnObserverMayReplaceTheAdWhileItsEventIsDispatched) {
  auto second = std::make_shared<FakeBannerAd>();
  lazy->setAd(inner);
  // Replacing the ad removes the relay that is dispatching right now.
  lazy->addObserver({[&] { lazy->setAd(second); }, {}, {}});
  inner->fireLoaded();
  inner->fireLoaded();
  EXPECT_EQ(events.size(), 1u);
  // This runs the replacing observer again, which now sets the ad that is already in use; the
  // event is still recorded once.
  second->fireLoaded();
  EXPECT_EQ(events.size(), 2u);
  second->settle();
}

// Both lazy ads hold the same capper, as the formats of a game would, so a show through one is
// seen by the other.
struct LazyFullScreenAdTest : ::testing::Test {
  AdClock clock;
  std::shared_ptr<ads::Capper> showCapper = std::make_shared<ads::Capper>(0.1f);
  std::shared_ptr<FakeFullScreenAd> interstitial = std::make_shared<FakeFullScreenAd>();
  std::shared_ptr<FakeFullScreenAd> rewarded = std::make_shared<FakeFullScreenAd>();
  std::shared_ptr<LazyFullScreenAd> lazyInterstitial = std::make_shared<LazyFullScreenAd>(showCapper);
  std::shared_ptr<LazyFullScreenAd> lazyRewarded = std::make_shared<LazyFullScreenAd>(showCapper);

  void TearDown() override {
    interstitial->settle();
    rewarded->settle();
  }

  void install() {
    // With preset answers the loads started by setAd finish at once, and a test begins with both
    // ads loaded.
    interstitial->loadAnswer = true;
    rewarded->loadAnswer = true;
    lazyInterstitial->setAd(interstitial);
    lazyRewarded->setAd(rewarded);
  }
};

TEST_F(LazyFullScreenAdTest, WithoutAnAdAShowIsNoAdAndCapsNothing) {
  EXPECT_FALSE(lazyInterstitial->isLoaded());
  EXPECT_EQ(startTask(lazyInterstitial->load())->value, false);
  EXPECT_EQ(startTask(lazyInterstitial->show())->value, AdResult::NoAd);
  // The shared cap is not taken when there is no ad to show, so an empty lazy ad cannot hold back
  // the other formats.
  EXPECT_FALSE(showCapper->isCapped());
}

TEST_F(LazyFullScreenAdTest, OneFullScreenShowAtATimeAndABriefCapAfterIt) {
  install();
  EXPECT_EQ(interstitial->count("load"), 1);
  auto show = startTask(lazyInterstitial->show());
  EXPECT_EQ(startTask(lazyRewarded->show())->value, AdResult::Capped);
  EXPECT_EQ(rewarded->count("show"), 0);

  // Even a failed show starts the 0.1 s cap. The show at 0.05 is refused without extending it, so
  // the one at 0.05 + 0.06 = 0.11 gets through.
  interstitial->completeShow(AdResult::Failed);
  EXPECT_EQ(show->value, AdResult::Failed);
  clock.advance(0.05);
  EXPECT_EQ(startTask(lazyRewarded->show())->value, AdResult::Capped);
  clock.advance(0.06);
  rewarded->showAnswer = AdResult::Completed;
  EXPECT_EQ(startTask(lazyRewarded->show())->value, AdResult::Completed);
}

TEST_F(LazyFullScreenAdTest, TheLockIsReleasedWhenTheShowThrows) {
  install();
  interstitial->throwOnShow = true;
  EXPECT_TRUE(startTask(lazyInterstitial->show())->error);
  // The release after an exception also goes through the brief cap, so the capper is free only
  // once the 0.1 s have passed. A lock left behind would refuse every later show.
  clock.advance(0.11);
  EXPECT_FALSE(showCapper->isCapped());
}

TEST_F(LazyFullScreenAdTest, RelaysOnlyItsCurrentAd) {
  int loaded = 0;
  lazyInterstitial->addObserver({[&] { ++loaded; }, {}, {}});
  install();
  interstitial->fireLoaded();
  EXPECT_EQ(loaded, 1);
  // The relay follows the ad and not the format: the old ad's next event is dropped and the new
  // ad's event is counted.
  lazyInterstitial->setAd(rewarded);
  interstitial->fireLoaded();
  EXPECT_EQ(loaded, 1);
  rewarded->fireLoaded();
  EXPECT_EQ(loaded, 2);
}

}  // namespace
}  // namespace zo::services
