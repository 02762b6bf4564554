/*
 * Drives the common ad wrapper over a fake ad on a manual clock and looks at loads, retries and
 * relayed events. A load is started as a task, the fake is told how it ends, and the clock is
 * moved to see whether the retrier asks again. Attempts can come from the test or from the retry
 * loop, so the count of "load" calls on the fake tells how many got past the load capper.
 */
#include <support/ads/AdClock.hpp>
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MultiBannerAd.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/services/GenericAd.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using zo::testing::AdClock;
using zo::testing::FakeFullScreenAd;
using zo::testing::startTask;

struct GenericAdTest : ::testing::Test {
  AdClock clock;
  std::shared_ptr<FakeFullScreenAd> inner = std::make_shared<FakeFullScreenAd>();

  void TearDown() override { inner->settle(); }

  /// Completes every load the inner ad is asked for from now on with the next answer, and
  /// records when it was asked.
  std::vector<double> answerLoads(const std::vector<bool>& answers) {
    std::vector<double> times;
    for (bool answer : answers) {
      // The limit of 60 s on the clock keeps a load that is never asked for from hanging the test.
      while (!inner->loadPending() && clock.now() < 60.0) {
        clock.step(0.01f);
      }
      times.push_back(clock.now());
      inner->completeLoad(answer);
    }
    return times;
  }
};

TEST_F(GenericAdTest, ACappedLoadIsAFailedLoadAndStartsTheRetryLoop) {
  auto retrier = std::make_shared<ads::Retrier>(1, 2, 10);
  auto ad = std::make_shared<GenericAd>(inner, std::make_shared<ads::Capper>(30.0f), retrier);
  auto first = startTask(ad->load());
  inner->completeLoad(true);
  EXPECT_EQ(first->value, true);
  EXPECT_FALSE(retrier->isProcessing());

  // The first load started the 30 s interval, so this one is refused before it reaches the inner
  // ad. The count stays at 1, yet the retrier starts as it does after a real failure.
  EXPECT_EQ(startTask(ad->load())->value, false);
  EXPECT_EQ(inner->count("load"), 1);
  EXPECT_TRUE(retrier->isProcessing());
  ad->destroy();
}

TEST_F(GenericAdTest, RetriesWithCappedAttemptsUntilOneSucceeds) {
  auto retrier = std::make_shared<ads::Retrier>(1, 2, 10);
  auto ad = std::make_shared<GenericAd>(inner, std::make_shared<ads::LockCapper>(), retrier);
  int results = 0;
  ad->addObserver({{}, [&](const ads::AdLoadResult&) { ++results; }, {}});

  auto load = startTask(ad->load());
  const auto times = answerLoads({false, false, true});
  // The caller gets the result of the first attempt; the later success of the retry loop does not
  // change it.
  EXPECT_EQ(load->value, false);
  ASSERT_EQ(times.size(), 3u);
  // The base waits are 1 s and then 2 s, with up to 1 s of jitter on top and 0.02 s of slack.
  EXPECT_GE(times[1] - times[0], 1.0);
  EXPECT_LT(times[1] - times[0], 2.02);
  EXPECT_GE(times[2] - times[1], 2.0);
  EXPECT_LT(times[2] - times[1], 3.02);
  EXPECT_FALSE(retrier->isProcessing());
  clock.advance(30.0);
  EXPECT_EQ(inner->count("load"), 3);
}

TEST_F(GenericAdTest, ASuccessfulLoadDuringARetryWaitEndsTheLoopWithoutAnAttempt) {
  auto retrier = std::make_shared<ads::Retrier>(5, 2, 10);
  auto ad = std::make_shared<GenericAd>(inner, std::make_shared<ads::LockCapper>(), retrier);
  auto failed = startTask(ad->load());
  inner->completeLoad(false);
  ASSERT_TRUE(retrier->isProcessing());

  clock.advance(1.0);
  auto ok = startTask(ad->load());
  inner->completeLoad(true);
  EXPECT_EQ(ok->value, true);
  // The retry is due 5 to 6 s after the failure, so it falls within this step. The ad is loaded by
  // then, and the count of 2 is just the two loads started here.
  clock.advance(10.0);
  EXPECT_FALSE(retrier->isProcessing());
  EXPECT_EQ(inner->count("load"), 2);
}

TEST_F(GenericAdTest, TheRetryLoopOfAWaterfallEndsOnceEveryItemHasLoaded) {
  auto first = std::make_shared<zo::testing::FakeBannerAd>();
  auto second = std::make_shared<zo::testing::FakeBannerAd>();
  auto waterfall = std::make_shared<ads::MultiBannerAd>();
  waterfall->addItem(first).addItem(second);
  auto retrier = std::make_shared<ads::Retrier>(1, 2, 10);
  auto ad = std::make_shared<GenericAd>(waterfall, std::make_shared<ads::LockCapper>(), retrier);
  first->loadAnswer = false;
  second->loadAnswer = false;
  // One pass asks both items once, which makes the total of 2 that must not grow while the loop
  // waits.
  EXPECT_EQ(startTask(ad->load())->value, false);
  ASSERT_TRUE(retrier->isProcessing());

  // Both items load by loads started elsewhere (the banner's visibility) while the loop waits.
  first->loaded = second->loaded = true;
  first->fireLoaded();
  second->fireLoaded();
  clock.advance(2.5);
  EXPECT_FALSE(retrier->isProcessing());
  EXPECT_EQ(first->count("load") + second->count("load"), 2);
  ad->destroy();
}

TEST_F(GenericAdTest, RelaysEveryLoadOfTheWrappedAdUntilDestroyed) {
  auto ad =
      std::make_shared<GenericAd>(inner, std::make_shared<ads::LockCapper>(), std::make_shared<ads::NullRetrier>());
  std::vector<bool> results;
  int loaded = 0;
  ad->addObserver({[&] { ++loaded; }, [&](const ads::AdLoadResult& r) { results.push_back(r.result); }, {}});

  // A load started by someone else (a show) is relayed as well.
  inner->fireLoadResult({"ad_mob", true, 0, ""});
  inner->fireLoaded();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(loaded, 1);

  // Destroying reaches the inner ad and also ends the relay, so the event fired afterwards leaves
  // the observer's count at 1.
  ad->destroy();
  EXPECT_EQ(inner->count("destroy"), 1);
  inner->fireLoaded();
  EXPECT_EQ(loaded, 1);
}

TEST_F(GenericAdTest, ARetryLoopOutlivingItsAdMakesNoFurtherAttempt) {
  auto ad =
      std::make_shared<GenericAd>(inner, std::make_shared<ads::LockCapper>(), std::make_shared<ads::Retrier>(1, 1, 1));
  auto load = startTask(ad->load());
  inner->completeLoad(false);
  // The retrier is in its wait when the test lets go of the ad. That wait is over well before 5 s,
  // and still no second load is made.
  ad.reset();
  clock.advance(5.0);
  EXPECT_EQ(inner->count("load"), 1);
}

}  // namespace
}  // namespace zo::services
