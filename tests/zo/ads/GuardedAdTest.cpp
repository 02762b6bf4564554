/*
 * Tests wrappers that stand in front of an ad and decide from their own flags whether a call may
 * reach it. The full screen guard refuses overlapping calls, and each load pays for one show. The
 * banner guard stays loaded after its first success. The inner ad's events pass through without
 * touching the flags. The tests end inner operations by hand or preset the answers, and count the
 * calls that got through.
 */
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/GuardedBannerAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>

#include <gtest/gtest.h>

namespace zo::ads {
namespace {

using zo::testing::FakeBannerAd;
using zo::testing::FakeFullScreenAd;
using zo::testing::startTask;

struct GuardedFullScreenAdTest : ::testing::Test {
  // The test keeps its own pointer to the inner ad, so it can finish the operations the guard is
  // waiting for.
  std::shared_ptr<FakeFullScreenAd> inner = std::make_shared<FakeFullScreenAd>();
  std::shared_ptr<GuardedFullScreenAd> guard = std::make_shared<GuardedFullScreenAd>(inner);

  void TearDown() override { inner->settle(); }

  // Leaves the guard loaded and idle. The load has to start before completeLoad(), which ends the
  // one in flight, and it adds one to the inner load count.
  void loadGuard() {
    auto load = startTask(guard->load());
    inner->completeLoad(true);
    ASSERT_EQ(load->value, true);
  }
};

TEST_F(GuardedFullScreenAdTest, AnOverlappingLoadIsRefusedWithoutJoining) {
  auto first = startTask(guard->load());
  EXPECT_TRUE(guard->isLoading());
  auto second = startTask(guard->load());
  // Refused at once with false while the first load is still open, unlike AsyncHelper, where a
  // second caller would share the result.
  EXPECT_EQ(second->value, false);
  EXPECT_EQ(inner->count("load"), 1);

  inner->completeLoad(true);
  EXPECT_EQ(first->value, true);
  EXPECT_TRUE(guard->isLoaded());
  EXPECT_FALSE(guard->isLoading());

  // Loaded: answered at once, the inner ad not asked.
  EXPECT_EQ(startTask(guard->load())->value, true);
  EXPECT_EQ(inner->count("load"), 1);
}

TEST_F(GuardedFullScreenAdTest, ShowsOnlyALoadedIdleAdAndUsesItUp) {
  EXPECT_EQ(startTask(guard->show())->value, AdResult::Failed);
  // The Failed answer came from the guard alone, as the inner ad never saw the call.
  EXPECT_EQ(inner->count("show"), 0);

  loadGuard();
  auto show = startTask(guard->show());
  EXPECT_TRUE(guard->isDisplaying());
  // The load is used up when the show starts, not when it closes, so the ad cannot be shown twice.
  EXPECT_FALSE(guard->isLoaded());
  // Neither a second show nor a load while the ad is on screen.
  EXPECT_EQ(startTask(guard->show())->value, AdResult::Failed);
  EXPECT_EQ(startTask(guard->load())->value, false);
  // The one call comes from loadGuard(), so the load during the show was stopped by the guard.
  EXPECT_EQ(inner->count("load"), 1);

  inner->completeShow(AdResult::ClosedWithoutReward);
  EXPECT_EQ(show->value, AdResult::ClosedWithoutReward);
  EXPECT_FALSE(guard->isDisplaying());
  EXPECT_FALSE(guard->isLoaded());
}

TEST_F(GuardedFullScreenAdTest, FlagsAreReleasedWhenTheInnerAdThrows) {
  inner->throwOnLoad = true;
  // The exception reaches the caller, yet the loading flag must still be cleared, or every later
  // load would be refused.
  EXPECT_TRUE(startTask(guard->load())->error);
  EXPECT_FALSE(guard->isLoading());

  inner->throwOnLoad = false;
  loadGuard();
  inner->throwOnShow = true;
  EXPECT_TRUE(startTask(guard->show())->error);
  EXPECT_FALSE(guard->isDisplaying());
  inner->throwOnShow = false;
  inner->loadAnswer = true;
  // A load is refused while the ad is displaying, so this success shows that the failed show has
  // let go of its flag.
  EXPECT_EQ(startTask(guard->load())->value, true);
}

TEST_F(GuardedFullScreenAdTest, RelaysEventsWithoutChangingItsFlagsUntilDestroyed) {
  int loadedEvents = 0;
  std::vector<AdLoadResult> results;
  int clicks = 0;
  guard->addObserver(
      {[&] { ++loadedEvents; }, [&](const AdLoadResult& r) { results.push_back(r); }, [&] { ++clicks; }});

  inner->fireLoaded();
  inner->fireLoadResult({"ad_mob", false, 3, "No fill"});
  inner->fireClicked();
  EXPECT_EQ(loadedEvents, 1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].errorCode, 3);
  EXPECT_EQ(results[0].errorMessage, "No fill");
  EXPECT_EQ(clicks, 1);
  // The relayed loaded event did not come from a load through the guard, so the guard does not
  // count as loaded.
  EXPECT_FALSE(guard->isLoaded());

  // Destroys the inner ad as well and ends the relay: the events fired below leave both counts at
  // 1.
  guard->destroy();
  EXPECT_EQ(inner->count("destroy"), 1);
  inner->fireLoaded();
  inner->fireClicked();
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(GuardedBannerAdTest, StaysLoadedForItsWholeLifeAndPassesGeometryThrough) {
  auto inner = std::make_shared<FakeBannerAd>();
  auto guard = std::make_shared<GuardedBannerAd>(inner);
  inner->loadAnswer = true;
  EXPECT_EQ(startTask(guard->load())->value, true);
  // From here the inner ad would answer false and reports itself as not loaded. The guard still
  // answers true from its first success and does not ask again, so the count stays at 1.
  inner->loadAnswer = false;
  inner->loaded = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(startTask(guard->load())->value, true);
  }
  EXPECT_EQ(inner->count("load"), 1);
  EXPECT_FALSE(guard->isDisplaying());

  // Geometry needs no loading rules, so the values must come back exactly as they were set.
  guard->setAnchor(0.5f, 1.0f);
  guard->setPosition(480.0f, 640.0f);
  guard->setSize(640.0f, 100.0f);
  guard->setVisible(true);
  EXPECT_EQ(guard->getAnchor(), std::make_pair(0.5f, 1.0f));
  EXPECT_EQ(guard->getPosition(), std::make_pair(480.0f, 640.0f));
  EXPECT_EQ(guard->getSize(), std::make_pair(640.0f, 100.0f));
  EXPECT_TRUE(guard->isVisible());
}

}  // namespace
}  // namespace zo::ads
