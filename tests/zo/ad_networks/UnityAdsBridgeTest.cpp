// Unity Ads: placements that answer a load at once, events routed by who started the show, a
// kind-checked id space, and banners kept by id.
#include "AdBridgeFixture.hpp"

#include <zo/unity_ads/Bridge.hpp>

namespace zo::testing {
namespace {

using ads::AdResult;

struct UnityAdsBridgeTest : AdBridgeFixture {
  unity_ads::Bridge bridge{host, logger, destroyer};

  void SetUp() override { hostMakesBanners("UnityAdsBridge"); }
  // A load returns without waiting for the host's reply to its load request, so those requests
  // stay open after a test. The loop answers them until none is left, and then the base checks the
  // displayer.
  void TearDown() override {
    while (host.answerOldest("UnityAdsBridgeLoadRewardedAd", "false")) {
    }
    AdBridgeFixture::TearDown();
  }

  /// A placement loaded on the host and through its guard.
  std::shared_ptr<ads::IFullScreenAd> loaded(std::shared_ptr<ads::IFullScreenAd> ad) {
    // Prepares the reply to the readiness question that the load asks, so this must come before
    // the load starts.
    host.reply("UnityAdsBridgeHasRewardedAd", "true");
    EXPECT_TRUE(startTask(ad->load())->get());
    return ad;
  }
};

// A load sends two requests: the first tells the host to begin loading, the second asks whether
// the placement is ready now. Its result comes from the second alone, so it can be false while the
// host is still loading, and a later attempt may succeed.
TEST_F(UnityAdsBridgeTest, ALoadStartsTheHostsLoadAndAnswersAtOnceWhetherThePlacementIsReady) {
  const auto rewarded = bridge.createRewardedAd("P1");
  EXPECT_TRUE(host.transcript().empty());
  host.reply("UnityAdsBridgeHasRewardedAd", "false");
  EXPECT_FALSE(startTask(rewarded->load())->get());
  EXPECT_EQ(sentTags(), (std::vector<std::string>{"UnityAdsBridgeLoadRewardedAd", "UnityAdsBridgeHasRewardedAd"}));
  host.reply("UnityAdsBridgeHasRewardedAd", "true");
  EXPECT_TRUE(startTask(rewarded->load())->get());
  // Every attempt is a request of its own.
  EXPECT_EQ(host.pending("UnityAdsBridgeLoadRewardedAd").size(), 2u);
}

// The rewarded flag counts for rewarded placements only: false means no reward for "R", but an
// interstitial completes with the same flag.
TEST_F(UnityAdsBridgeTest, AShowTheBridgeStartedEndsByItsPlacementsKind) {
  struct Case {
    bool rewardedPlacement;
    bool rewardedFlag;
    AdResult result;
  };
  for (const auto& c : {Case{true, true, AdResult::Completed}, Case{true, false, AdResult::ClosedWithoutReward},
                        Case{false, false, AdResult::Completed}}) {
    SCOPED_TRACE(::testing::Message() << c.rewardedPlacement << c.rewardedFlag);
    const auto ad = loaded(c.rewardedPlacement ? bridge.createRewardedAd("R") : bridge.createInterstitialAd("I"));
    auto shown = startTask(ad->show());
    // Both kinds are shown through the same ShowRewardedAd request; the placement id is what tells
    // them apart.
    EXPECT_EQ(host.lastMessage("UnityAdsBridgeShowRewardedAd"), c.rewardedPlacement ? "R" : "I");
    // Builds, for example, {"ad_id":"R","rewarded":true}.
    host.deliver("UnityAdsBridgeOnClosed", std::string(R"({"ad_id":")") + (c.rewardedPlacement ? "R" : "I") +
                                               R"(","rewarded":)" + (c.rewardedFlag ? "true" : "false") + "}");
    EXPECT_EQ(shown->get(), c.result);
  }
}

// P1 is known to the bridge but is not being shown by it, so its events end whatever show the
// shared displayer has pending, and the rewarded flag alone decides the result. A failure is
// passed on in the same way, even for an id the bridge never made.
TEST_F(UnityAdsBridgeTest, EventsOfAShowTheBridgeDidNotStartGoToTheSharedDisplayer) {
  bridge.createRewardedAd("P1");
  for (const auto& [rewarded, result] :
       {std::pair{true, AdResult::Completed}, std::pair{false, AdResult::ClosedWithoutReward}}) {
    auto pending = otherNetworksShow();
    host.deliver("UnityAdsBridgeOnClosed",
                 std::string(R"({"ad_id":"P1","rewarded":)") + (rewarded ? "true}" : "false}"));
    EXPECT_EQ(pending->get(), result);
  }
  auto pending = otherNetworksShow();
  host.deliver("UnityAdsBridgeOnFailedToShow", R"({"ad_id":"elsewhere","message":"m"})");
  EXPECT_EQ(pending->get(), AdResult::Failed);
  // With no show pending, nothing happens.
  host.deliver("UnityAdsBridgeOnClosed", R"({"ad_id":"P1","rewarded":true})");
}

TEST_F(UnityAdsBridgeTest, AnUnknownIdDuringItsOwnShowClearsTheFlagAndEndsTheShow) {
  const auto ad = loaded(bridge.createRewardedAd("P1"));
  auto shown = startTask(ad->show());
  // The bridge has no placement with this id, but its own show of P1 is in progress and must not
  // hang, so the event ends that show as failed.
  host.deliver("UnityAdsBridgeOnFailedToShow", R"({"ad_id":"unknown","message":"gone"})");
  ASSERT_TRUE(shown->done);
  EXPECT_EQ(shown->get(), AdResult::Failed);
  // The flag is clear: the next close goes to the displayer, not to P1 ("expected to be displaying").
  auto other = otherNetworksShow();
  // Had the flag stayed set, this close would be treated as the end of a show by P1 and the other
  // network's show would stay pending.
  host.deliver("UnityAdsBridgeOnClosed", R"({"ad_id":"P1","rewarded":true})");
  EXPECT_EQ(other->get(), AdResult::Completed);
  EXPECT_EQ(log.count("this ad is expected to be displaying"), 0u);

  // A close whose payload names no id ends the show too, without a reward.
  const auto again = loaded(bridge.createRewardedAd("P2"));
  auto second = startTask(again->show());
  // Without an id there is no placement to credit, so the "rewarded":true in the payload is not
  // enough for a reward.
  host.deliver("UnityAdsBridgeOnClosed", R"({"rewarded":true})");
  EXPECT_EQ(second->get(), AdResult::ClosedWithoutReward);
}

// Both kinds share one id space: the same kind returns the kept object, while the other kind gets
// null and an error line.
TEST_F(UnityAdsBridgeTest, APlacementIdServesOneKindOnly) {
  const auto interstitial = bridge.createInterstitialAd("P1");
  EXPECT_EQ(bridge.createInterstitialAd("P1"), interstitial);
  EXPECT_EQ(bridge.createRewardedAd("P1"), nullptr);
  EXPECT_EQ(log.count("adId = P1 is a placement of the other kind", core::LogLevel::Error), 1u);
}

TEST_F(UnityAdsBridgeTest, LoadedEventsReachPlacementsOnlyAndDestroyEndsOnlyTheBanners) {
  const auto banner = bridge.createBannerAd("B1", unity_ads::BannerAdSize::Banner);
  bridge.createBannerAd("B2", unity_ads::BannerAdSize::Banner);
  EXPECT_EQ(bridge.createBannerAd("B1", unity_ads::BannerAdSize::Banner), banner);
  const auto placement = bridge.createRewardedAd("P1");
  auto events = watch(*placement);
  host.deliver("UnityAdsBridgeOnLoaded", "P1");
  // B1 exists, but as a banner; loaded events are looked up among the placements, so this one is
  // logged as unexpected and reaches no observer.
  host.deliver("UnityAdsBridgeOnLoaded", "B1");
  EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(log.count("unexpected adId = B1", core::LogLevel::Error), 1u);

  bridge.destroy();
  std::vector<std::string> ids;
  for (const auto& entry : host.sent("UnityAdsBridgeDestroyAd")) ids.push_back(entry.message);
  // Destroy requests go out for the two banners and not for P1, which was created without a
  // request to the host.
  EXPECT_EQ(ids, (std::vector<std::string>{"B1", "B2"}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(host.handlerTags().empty());
}

// The host receives the whole id, while the log shows "..." and the last four characters:
// "game-id-000123456" becomes "...3456".
TEST_F(UnityAdsBridgeTest, TheGameIdIsLoggedByItsLastCharactersOnly) {
  auto started = startTask(bridge.initialize("game-id-000123456", false));
  EXPECT_EQ(host.lastMessage("UnityAdsBridgeInitialize"), R"({"gameId":"game-id-000123456","testModeEnabled":false})");
  EXPECT_EQ(log.count("gameId = ...3456 test = false"), 1u);
  EXPECT_EQ(log.count("game-id-000123456"), 0u);
  host.answerOldest("UnityAdsBridgeInitialize", "true");
  EXPECT_TRUE(started->get());
  // Unity's game ids are seven digits: still their last four.
  startTask(bridge.initialize("1234567", true));
  EXPECT_EQ(log.count("gameId = ...4567 test = true"), 1u);
  host.answerOldest("UnityAdsBridgeInitialize", "true");
}

}  // namespace
}  // namespace zo::testing
