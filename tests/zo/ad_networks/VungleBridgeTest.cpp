// Vungle: rewarded placements that wait for their load event, events routed by id, and closes or
// failures of unknown ids that end the pending show.
#include "AdBridgeFixture.hpp"

#include <zo/vungle/Bridge.hpp>

namespace zo::testing {
namespace {

using ads::AdResult;

// The base fixture's members are built before this bridge and destroyed after it, so the
// references it receives stay valid for its whole life.
struct VungleBridgeTest : AdBridgeFixture {
  vungle::Bridge bridge{host, logger, destroyer};
};

TEST_F(VungleBridgeTest, ALoadWaitsForTheLoadEventOfItsId) {
  // An id maps to one ad object: asking again returns the same pointer, and creating it sends the
  // host nothing. Only load() does.
  const auto ad = bridge.createRewardedAd("P1");
  EXPECT_EQ(bridge.createRewardedAd("P1"), ad);
  EXPECT_TRUE(host.transcript().empty());
  auto events = watch(*ad);

  auto first = startTask(ad->load());
  auto joined = startTask(ad->load());  // the guard refuses a second load while one runs
  EXPECT_EQ(host.sent("VungleBridgeLoadRewardedAd").size(), 1u);
  // Events are matched by ad_id, so a load of another placement must leave this one waiting.
  host.deliver("VungleBridgeOnLoaded", R"({"ad_id":"other"})");
  EXPECT_FALSE(first->done);
  host.deliver("VungleBridgeOnLoaded", R"({"ad_id":"P1"})");
  EXPECT_TRUE(first->get());
  // The refused caller keeps its false even though the load it overlapped went on to succeed.
  EXPECT_FALSE(joined->get());

  // A failure: false, and observers hear no load result at all.
  const auto second = bridge.createRewardedAd("P2");
  auto failed = startTask(second->load());
  host.deliver("VungleBridgeOnFailedToLoad", R"({"ad_id":"P2","message":"No fill"})");
  EXPECT_FALSE(failed->get());
  // The watcher sits on the P1 ad, so its list still holds just P1's own load after P2 has failed.
  EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded"}));
  host.deliver("VungleBridgeOnClicked", "P1");  // a plain id
  EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded", "clicked"}));
}

TEST_F(VungleBridgeTest, ACloseOrAFailureOfAnUnknownIdEndsThePendingShow) {
  struct Case {
    const char* tag;
    const char* message;
    AdResult result;
  };
  // On a close, the rewarded flag picks Completed or ClosedWithoutReward. A failure gives Failed
  // even when its text is not JSON, since a show that is never ended would wait forever.
  for (const auto& c :
       {Case{"VungleBridgeOnClosed", R"({"ad_id":"unknown","rewarded":true})", AdResult::Completed},
        Case{"VungleBridgeOnClosed", R"({"ad_id":"unknown","rewarded":false})", AdResult::ClosedWithoutReward},
        Case{"VungleBridgeOnFailedToShow", R"({"ad_id":"unknown","message":"m"})", AdResult::Failed},
        Case{"VungleBridgeOnFailedToShow", "{oops", AdResult::Failed}}) {
    SCOPED_TRACE(c.message);
    // Each row needs a new pending show, because the row before has ended its own.
    auto pending = otherNetworksShow();
    host.deliver(c.tag, c.message);
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(pending->get(), c.result);
  }
}

TEST_F(VungleBridgeTest, AShowEndsWithTheCloseOfItsIdAndAfterDestroyNoEventArrives) {
  const auto ad = bridge.createRewardedAd("P1");
  auto loading = startTask(ad->load());
  host.deliver("VungleBridgeOnLoaded", R"({"ad_id":"P1"})");
  ASSERT_TRUE(loading->get());
  auto shown = startTask(ad->show());
  // The show message carries the bare id, while the load and close events wrap theirs in JSON.
  EXPECT_EQ(host.lastMessage("VungleBridgeShowRewardedAd"), "P1");
  host.deliver("VungleBridgeOnClosed", R"({"ad_id":"P1","rewarded":false})");
  EXPECT_EQ(shown->get(), AdResult::ClosedWithoutReward);

  // Destroying the bridge runs the destroyer once and unbinds its host handlers, which is what
  // cuts off later events.
  bridge.destroy();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(host.handlerTags().empty());
  EXPECT_TRUE(ad);  // the ad is not destroyed
}

TEST_F(VungleBridgeTest, TheAppIdIsLoggedByItsLastCharactersOnly) {
  startTask(bridge.initialize("vungle-app-000987"));
  // The host gets the whole id, but the log shows just the last four characters:
  // "vungle-app-000987" becomes "...0987".
  EXPECT_EQ(host.lastMessage("VungleBridgeInitialize"), R"({"appId":"vungle-app-000987"})");
  EXPECT_EQ(log.count("appId = ...0987"), 1u);
  EXPECT_EQ(log.count("vungle-app"), 0u);
  host.answerOldest("VungleBridgeInitialize", "true");
  startTask(bridge.initialize("app0042"));
  EXPECT_EQ(log.count("appId = ...0042"), 1u);
  host.answerOldest("VungleBridgeInitialize", "true");
}

}  // namespace
}  // namespace zo::testing
