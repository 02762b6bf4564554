/*
 * Drives the full-screen and banner waterfalls over fakes whose answers the tests control, and
 * judges them by the calls those fakes record. The full-screen waterfall works through its items
 * one at a time, so a test leaves one fake pending, answers it, and looks at what the next was
 * asked. The banner waterfall addresses its items together and rearranges the screen as their
 * loaded events arrive. Recorded calls add up from set-up onwards, so expected counts include
 * those made by helpers.
 */
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/MultiBannerAd.hpp>
#include <zo/ads/MultiFullScreenAd.hpp>

#include <gtest/gtest.h>

namespace zo::ads {
namespace {

using zo::testing::FakeBannerAd;
using zo::testing::FakeFullScreenAd;
using zo::testing::startTask;

// The three vectors' worth of state is parallel: inner[i] is the fake behind the guard items[i],
// which is number i in the waterfall. Tests answer through inner and never show a guard directly.
struct FullScreenWaterfallTest : ::testing::Test {
  std::vector<std::shared_ptr<FakeFullScreenAd>> inner;
  std::vector<std::shared_ptr<GuardedFullScreenAd>> items;
  std::shared_ptr<MultiFullScreenAd> waterfall = std::make_shared<MultiFullScreenAd>();

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      inner.push_back(std::make_shared<FakeFullScreenAd>());
      items.push_back(std::make_shared<GuardedFullScreenAd>(inner.back()));
      waterfall->addItem(items.back());
    }
  }

  void TearDown() override {
    for (const auto& ad : inner) {
      ad->settle();
    }
  }

  // A preset answer makes the fake finish its load at once, which lets the guard see it as loaded.
  // Clearing it afterwards makes later loads wait for completeLoad. Each call adds one to the
  // fake's load count.
  void loadItem(int i) {
    inner[i]->loadAnswer = true;
    ASSERT_EQ(startTask(items[i]->load())->value, true);
    inner[i]->loadAnswer.reset();
  }
};

TEST_F(FullScreenWaterfallTest, ShowsInOrderUntilAResultOtherThanFailedThenReloads) {
  loadItem(1);
  loadItem(2);
  auto show = startTask(waterfall->show());
  // Item 0 is not loaded: its guard fails at once and the waterfall moves on.
  EXPECT_EQ(inner[0]->count("show"), 0);
  // This load comes from the refused show, since loadItem was not called for item 0.
  EXPECT_EQ(inner[0]->count("load"), 1);
  ASSERT_TRUE(inner[1]->showPending());

  // Closing without a reward is a final answer. Were it treated like Failed, the loaded item 2
  // would be shown next.
  inner[1]->completeShow(AdResult::ClosedWithoutReward);
  EXPECT_EQ(show->value, AdResult::ClosedWithoutReward);
  EXPECT_EQ(inner[2]->count("show"), 0);
  // The shown item is used up and reloads; the loaded third item is left alone.
  EXPECT_EQ(inner[1]->count("load"), 2);
  EXPECT_EQ(inner[2]->count("load"), 1);
}

// A single show call spans both items: completing item 0 with Failed resumes it, and item 1 is
// pending before the test asks for anything else.
TEST_F(FullScreenWaterfallTest, AFailedShowMovesOnToTheNextLoadedItemInTheSameCall) {
  loadItem(0);
  loadItem(1);
  auto show = startTask(waterfall->show());
  inner[0]->completeShow(AdResult::Failed);
  ASSERT_TRUE(inner[1]->showPending());
  inner[1]->completeShow(AdResult::Completed);
  EXPECT_EQ(show->value, AdResult::Completed);
}

TEST_F(FullScreenWaterfallTest, LoadsUnloadedItemsOneAfterAnother) {
  loadItem(1);
  auto load = startTask(waterfall->load());
  EXPECT_TRUE(inner[0]->loadPending());
  // Item 2 must stay untouched while item 0 is pending, which proves that the loads do not run
  // side by side.
  EXPECT_EQ(inner[2]->count("load"), 0);
  inner[0]->completeLoad(false);
  EXPECT_EQ(inner[1]->count("load"), 1);  // loaded: skipped
  ASSERT_TRUE(inner[2]->loadPending());
  inner[2]->completeLoad(true);
  EXPECT_EQ(load->value, true);

  // Nothing left to load: the waterfall is loaded, and nothing is asked.
  loadItem(0);
  EXPECT_EQ(startTask(waterfall->load())->value, true);
  // One load was the waterfall's failed attempt and one came from loadItem, so the last waterfall
  // load added none.
  EXPECT_EQ(inner[0]->count("load"), 2);
}

TEST(EmptyWaterfallTest, NeitherLoadsNorShows) {
  MultiFullScreenAd fullScreen;
  EXPECT_FALSE(fullScreen.isLoaded());
  EXPECT_EQ(startTask(fullScreen.load())->value, false);
  EXPECT_EQ(startTask(fullScreen.show())->value, AdResult::Failed);
  MultiBannerAd banner;
  EXPECT_EQ(startTask(banner.load())->value, false);
  // With no items, the largest width and height fall back to zero.
  EXPECT_EQ(banner.getSize(), std::make_pair(0.0f, 0.0f));
}

struct BannerWaterfallTest : ::testing::Test {
  std::shared_ptr<FakeBannerAd> first = std::make_shared<FakeBannerAd>();
  std::shared_ptr<FakeBannerAd> second = std::make_shared<FakeBannerAd>();
  std::shared_ptr<MultiBannerAd> waterfall = std::make_shared<MultiBannerAd>();
  int loadedEvents = 0;

  void SetUp() override {
    waterfall->addItem(first).addItem(second);
    waterfall->addObserver({[this] { ++loadedEvents; }, {}, {}});
  }

  void TearDown() override {
    first->settle();
    second->settle();
  }
};

TEST_F(BannerWaterfallTest, TheFirstItemThatHasLoadedHoldsTheScreen) {
  waterfall->setVisible(true);
  EXPECT_EQ(first->count("load"), 1);
  EXPECT_EQ(second->count("load"), 1);
  // The lists compared below are exact, so the loads and visibility calls made so far are dropped
  // first.
  first->calls.clear();
  second->calls.clear();

  second->fireLoaded();
  EXPECT_EQ(second->calls, std::vector<std::string>{"setVisible true"});
  EXPECT_EQ(loadedEvents, 1);

  first->fireLoaded();
  EXPECT_EQ(first->calls, std::vector<std::string>{"setVisible true"});
  EXPECT_EQ(second->calls, (std::vector<std::string>{"setVisible true", "setVisible false"}));

  // The screen never falls back to a later item.
  second->fireLoaded();
  EXPECT_TRUE(first->visible);
  EXPECT_FALSE(second->visible);
  // Three loaded events were fired and three relayed, including the last, which changed nothing on
  // the screen.
  EXPECT_EQ(loadedEvents, 3);
}

TEST_F(BannerWaterfallTest, HidingStillStartsLoadsOfItemsThatNeverLoaded) {
  first->fireLoaded();
  first->calls.clear();
  waterfall->setVisible(false);
  EXPECT_EQ(first->calls, std::vector<std::string>{"setVisible false"});
  EXPECT_EQ(second->count("load"), 1);

  // Loads go one after another and skip loaded items.
  second->loadAnswer = true;
  EXPECT_EQ(startTask(waterfall->load())->value, true);
  EXPECT_EQ(first->count("load"), 0);
  // Every item has loaded: a load asks nothing and answers that the waterfall is loaded.
  second->fireLoaded();
  first->loaded = second->loaded = true;
  EXPECT_EQ(startTask(waterfall->load())->value, true);
  // Hiding asked once and the first waterfall load asked again; the final load added nothing.
  EXPECT_EQ(second->count("load"), 2);
}

TEST_F(BannerWaterfallTest, GeometryGoesToEveryItemAndTheSizeIsTheLargestOnEachAxis) {
  first->size = {320.0f, 50.0f};
  second->size = {300.0f, 250.0f};
  // The result mixes items: the width 320 comes from the first and the height 250 from the second,
  // so neither banner has this size itself.
  EXPECT_EQ(waterfall->getSize(), std::make_pair(320.0f, 250.0f));

  waterfall->setAnchor(0.5f, 1.0f);
  waterfall->setPosition(480.0f, 640.0f);
  EXPECT_EQ(waterfall->getAnchor(), std::make_pair(0.5f, 1.0f));
  EXPECT_EQ(waterfall->getPosition(), std::make_pair(480.0f, 640.0f));
  for (const auto& item : {first, second}) {
    EXPECT_EQ(item->anchor, std::make_pair(0.5f, 1.0f));
    EXPECT_EQ(item->position, std::make_pair(480.0f, 640.0f));
  }

  waterfall->setVisible(true);
  // An item added late takes on the waterfall's current visibility at once. The exact list also
  // shows that adding it does not start a load.
  auto late = std::make_shared<FakeBannerAd>();
  waterfall->addItem(late);
  EXPECT_EQ(late->calls, std::vector<std::string>{"setVisible true"});
}

TEST_F(BannerWaterfallTest, DestroyEndsEveryItemAndTheirRelays) {
  waterfall->destroy();
  EXPECT_EQ(first->count("destroy"), 1);
  EXPECT_EQ(second->count("destroy"), 1);
  // The fixture still owns the fake, so it can fire after the destroy; the event must no longer
  // reach the waterfall's observer.
  first->fireLoaded();
  EXPECT_EQ(loadedEvents, 0);
}

}  // namespace
}  // namespace zo::ads
