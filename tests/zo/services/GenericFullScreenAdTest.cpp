/*
 * Follows a full-screen show through the generic wrapper: display cap, load if the ad is missing,
 * connection test, short wait, show, reload. The inner ad is a fake whose loads and shows a test
 * completes by hand, and the connection test is answered through a fake bridge. A show therefore
 * stays suspended between steps, and the tests look at which calls were made up to that point.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/GenericFullScreenAd.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using ads::AdResult;
using zo::testing::AdClock;
using zo::testing::FakeFullScreenAd;
using zo::testing::FakeMessageBridge;
using zo::testing::startTask;

constexpr const char* ConnectionTestTag = "Platform_testConnection";

struct GenericFullScreenAdTest : ::testing::Test {
  AdClock clock;
  FakeMessageBridge bridge;
  std::shared_ptr<FakeFullScreenAd> inner = std::make_shared<FakeFullScreenAd>();
  std::shared_ptr<ads::ICapper> displayCapper = std::make_shared<ads::Capper>(60.0f);
  // Declared after inner and displayCapper because its initializer uses both, and members are
  // initialized in order of declaration.
  std::shared_ptr<GenericFullScreenAd> ad = std::make_shared<GenericFullScreenAd>(
      inner, displayCapper, std::make_shared<ads::LockCapper>(), std::make_shared<ads::NullRetrier>());

  void SetUp() override { core::Platform::initialize(bridge); }
  void TearDown() override {
    // Suspended shows are ended first, since one of them may still need the inner ad; only then is
    // the inner ad settled.
    while (!bridge.pending(ConnectionTestTag).empty()) {
      bridge.answerOldest(ConnectionTestTag, "false");
    }
    inner->settle();
  }

  bool answerTest(const std::string& reply) { return bridge.answerOldest(ConnectionTestTag, reply); }
};

TEST_F(GenericFullScreenAdTest, TheConnectionTestAsksForTheSettingsHostWithTheShortTimeOut) {
  inner->loaded = true;
  const std::string previous = GenericFullScreenAd::getConnectionTestHost();
  GenericFullScreenAd::setConnectionTestHost("probe.example");
  // The host name is static state shared by all instances, so the previous one is saved and put
  // back.
  auto show = startTask(ad->show());
  // The request already sent keeps its name.
  GenericFullScreenAd::setConnectionTestHost(previous);
  // The odd digits of the time-out are 0.2 held as a float and written out as a double.
  ASSERT_EQ(bridge.sent(ConnectionTestTag).size(), 1u);
  EXPECT_EQ(bridge.sent(ConnectionTestTag)[0].message,
            R"({"host_name":"probe.example","time_out":0.20000000298023224})");
  answerTest("false");
  EXPECT_EQ(show->value, AdResult::NoConnection);
}

TEST_F(GenericFullScreenAdTest, ACappedDisplayRefusesWithoutAskingAnything) {
  displayCapper->lock();
  EXPECT_EQ(startTask(ad->show())->value, AdResult::Capped);
  EXPECT_TRUE(bridge.transcript().empty());
  EXPECT_TRUE(inner->calls.empty());
}

TEST_F(GenericFullScreenAdTest, OfflineWithALoadedAdNeitherShowsNorLoads) {
  inner->loaded = true;
  auto show = startTask(ad->show());
  answerTest("false");
  EXPECT_EQ(show->value, AdResult::NoConnection);
  EXPECT_TRUE(inner->calls.empty());
}

TEST_F(GenericFullScreenAdTest, AMissingAdIsLoadedBeforeTheTestAndGivenAtLeastTheShortWait) {
  int loadsWhenTested = -1;
  // Inline mode runs the responder inside the request, so the load count it records is the one at
  // the moment the connection test is sent.
  bridge.setAsyncMode(ConnectionTestTag, FakeMessageBridge::AsyncMode::Inline);
  bridge.respondWith([&](const std::string& tag, const std::string&) -> std::optional<std::string> {
    loadsWhenTested = inner->count("load");
    return "true";
  });
  auto show = startTask(ad->show());
  EXPECT_EQ(loadsWhenTested, 1);
  bridge.setAsyncMode(ConnectionTestTag, FakeMessageBridge::AsyncMode::Manual);
  // The test has already answered "true", but the missing ad gets 0.1 s to load: the show is still
  // open at 0.09 and ends at 0.11.
  clock.advance(0.09);
  EXPECT_FALSE(show->done);
  clock.advance(0.02);
  EXPECT_EQ(show->value, AdResult::NotLoaded);

  // The same with the host offline: 6, and the load goes on in the background.
  auto offline = startTask(ad->show());
  answerTest("false");
  clock.advance(0.11);
  EXPECT_EQ(offline->value, AdResult::NoConnection);
  EXPECT_TRUE(inner->loadPending());
}

TEST_F(GenericFullScreenAdTest, ALoadWithinTheWaitLetsTheShowGoAhead) {
  auto show = startTask(ad->show());
  clock.advance(0.02);
  answerTest("true");
  clock.advance(0.03);
  inner->completeLoad(true);
  // The load finished at 0.05 s, but the show does not start early; it goes ahead once the 0.1 s
  // are over, here seen at 0.11.
  EXPECT_FALSE(inner->showPending());
  clock.advance(0.06);
  ASSERT_TRUE(inner->showPending());
  inner->completeShow(AdResult::Completed);
  EXPECT_EQ(show->value, AdResult::Completed);
}

TEST_F(GenericFullScreenAdTest, EveryShowIsFollowedByOneReloadAndOnlyACompletedShowCaps) {
  // Completed has to come last: it starts the 60 s display cap, which would refuse any show after
  // it in this loop.
  for (const AdResult result : {AdResult::Failed, AdResult::ClosedWithoutReward, AdResult::Completed}) {
    inner->calls.clear();
    inner->loaded = true;
    auto show = startTask(ad->show());
    answerTest("true");
    inner->completeShow(result);
    EXPECT_EQ(show->value, result);
    EXPECT_EQ(inner->calls, (std::vector<std::string>{"show", "load"}));
    inner->completeLoad(true);
    EXPECT_EQ(displayCapper->isCapped(), result == AdResult::Completed);
  }
  // Capped for the interval after the completed show, then free again.
  EXPECT_EQ(startTask(ad->show())->value, AdResult::Capped);
  clock.advance(60.1);
  auto show = startTask(ad->show());
  EXPECT_EQ(bridge.pending(ConnectionTestTag).size(), 1u);
  answerTest("false");
  EXPECT_EQ(show->value, AdResult::NoConnection);
}

}  // namespace
}  // namespace zo::services
