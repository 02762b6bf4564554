// ironSource: one ad of each kind whatever the id, events on the bridge's own tags, and closes
// that reach the shared displayer when no ad of their kind is held.
#include "AdBridgeFixture.hpp"

#include <support/ads/FakeFullScreenAd.hpp>
#include <zo/iron_source/Bridge.hpp>

namespace zo::testing {
namespace {

using ads::AdResult;

struct IronSourceBridgeTest : AdBridgeFixture {
  iron_source::Bridge bridge{host, logger, destroyer};

  // Runs after the bridge member is built but before the test body, so the replies are in place by
  // the first createBannerAd.
  void SetUp() override { hostMakesBanners("IronSourceBridge"); }
};

TEST_F(IronSourceBridgeTest, OneBannerOneInterstitialAndOneRewardedAdWhateverTheIds) {
  const auto banner = bridge.createBannerAd("B1", iron_source::BannerAdSize::Banner);
  // Both the id and the size differ, yet the first banner comes back unchanged and the host gets
  // no second create request.
  EXPECT_EQ(bridge.createBannerAd("R2", iron_source::BannerAdSize::Rectangle), banner);
  EXPECT_EQ(host.sent("IronSourceBridgeCreateBannerAd").size(), 1u);

  const auto interstitial = bridge.createInterstitialAd("I1");
  EXPECT_EQ(bridge.createInterstitialAd("I2"), interstitial);
  EXPECT_EQ(bridge.createRewardedAd("R1"), bridge.createRewardedAd("R9"));
  // Only the banner needs the host at creation; the interstitial and rewarded ads are made without
  // a message, and their ids matter later, when a show is sent.
  EXPECT_EQ(sentTags(),
            (std::vector<std::string>{"IronSourceBridgeCreateBannerAd", "IronSourceBridgeGetBannerAdSize"}));

  // The show carries the first interstitial's id.
  auto loaded = startTask(interstitial->load());
  host.deliver("IronSourceBridgeOnInterstitialAdLoaded", "");
  ASSERT_TRUE(loaded->get());
  auto shown = startTask(interstitial->show());
  EXPECT_EQ(host.lastMessage("IronSourceBridgeShowInterstitialAd"), "I1");
  host.deliver("IronSourceBridgeOnInterstitialAdClosed", "");
  EXPECT_EQ(shown->get(), AdResult::Completed);
}

// The order here is: waiting coroutine first, then the load result, then the loaded event. A
// caller awaiting the load therefore runs before observers hear of it.
TEST_F(IronSourceBridgeTest, TheInterstitialReportsItsLoadAfterTheWaitersResumedAndAMalformedFailureStillEndsIt) {
  const auto interstitial = bridge.createInterstitialAd("I1");
  auto events = watch(*interstitial);
  bool resumedFirst = false;
  auto loaded = startTask(interstitial->load());
  // Reads whether the load task had already finished when the result arrived. The lambda refers to
  // locals and fires again on the second load, so resumedFirst is checked before that load starts.
  interstitial->addObserver({{}, [&](const ads::AdLoadResult&) { resumedFirst = loaded->done; }, {}});
  host.deliver("IronSourceBridgeOnInterstitialAdLoaded", "");
  EXPECT_TRUE(loaded->get());
  EXPECT_TRUE(resumedFirst);
  EXPECT_EQ(events->seen, (std::vector<std::string>{"result", "loaded"}));
  EXPECT_EQ(events->results[0].network, "iron_source");

  // Used up by a show, then a load whose failure cannot be read.
  auto shown = startTask(interstitial->show());
  host.deliver("IronSourceBridgeOnInterstitialAdFailedToShow", R"({"code":1,"message":"x"})");
  EXPECT_EQ(shown->get(), AdResult::Failed);
  auto failed = startTask(interstitial->load());
  // The text is not valid JSON, so no error code can be read from it: the load must still end with
  // false, the result carries -1 in place of a code, and the bad message is logged once.
  host.deliver("IronSourceBridgeOnInterstitialAdFailedToLoad", "{oops");
  EXPECT_FALSE(failed->get());
  EXPECT_EQ(events->results.back().errorCode, -1);
  EXPECT_EQ(log.count("malformed host message under tag IronSourceBridgeOnInterstitialAdFailedToLoad"), 1u);
}

// Loading sends a HasRewardedAd request and takes the reply as its result, so "false" fails the
// load and "true" makes the ad ready to show. The loaded event plays no part in this.
TEST_F(IronSourceBridgeTest, TheRewardedLoadOnlyAsksWhetherTheHostHasAnAd) {
  const auto rewarded = bridge.createRewardedAd("R1");
  auto events = watch(*rewarded);
  host.deliver("IronSourceBridgeOnRewardedAdLoaded", "");  // relayed, but it loads nothing
  EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded"}));
  EXPECT_FALSE(rewarded->isLoaded());

  host.reply("IronSourceBridgeHasRewardedAd", "false");
  EXPECT_FALSE(startTask(rewarded->load())->get());
  host.reply("IronSourceBridgeHasRewardedAd", "true");
  EXPECT_TRUE(startTask(rewarded->load())->get());
  // One question per load and no separate load request.
  EXPECT_EQ(sentTags(), (std::vector<std::string>{"IronSourceBridgeHasRewardedAd", "IronSourceBridgeHasRewardedAd"}));

  auto shown = startTask(rewarded->show());
  EXPECT_EQ(host.lastMessage("IronSourceBridgeShowRewardedAd"), "R1");
  host.deliver("IronSourceBridgeOnRewardedAdClosed", "true");
  EXPECT_EQ(shown->get(), AdResult::Completed);
  // Unlike the interstitial, this ad reports no load results to observers, neither for the failed
  // load nor for the successful one.
  EXPECT_TRUE(events->results.empty());
}

TEST_F(IronSourceBridgeTest, AClosedEventWithoutAnAdOfItsKindEndsWhateverShowIsPending) {
  struct Case {
    const char* tag;
    const char* message;
    AdResult result;
  };
  // The interstitial close completes without a flag, while the rewarded close follows its text:
  // "true" completes and "false" closes without a reward.
  for (const auto& c : {Case{"IronSourceBridgeOnInterstitialAdClosed", "", AdResult::Completed},
                        Case{"IronSourceBridgeOnRewardedAdClosed", "true", AdResult::Completed},
                        Case{"IronSourceBridgeOnRewardedAdClosed", "false", AdResult::ClosedWithoutReward}}) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.message);
    auto pending = otherNetworksShow();
    host.deliver(c.tag, c.message);
    // Checked before get, so that a close that failed to reach the displayer stops the test here.
    ASSERT_TRUE(pending->done);
    EXPECT_EQ(pending->get(), c.result);
    host.deliver(c.tag, c.message);  // with nothing pending: nothing
  }
  // Once the interstitial is destroyed, its close still ends a pending show.
  bridge.createInterstitialAd("I1")->destroy();
  auto pending = otherNetworksShow();
  host.deliver("IronSourceBridgeOnInterstitialAdClosed", "");
  EXPECT_EQ(pending->get(), AdResult::Completed);
}

TEST_F(IronSourceBridgeTest, DestroyRemovesTheNineEventTagsOnceAndKeepsTheAds) {
  EXPECT_EQ(host.handlerTags().size(), 9u);
  const auto interstitial = bridge.createInterstitialAd("I1");
  bridge.destroy();
  EXPECT_TRUE(host.handlerTags().empty());
  EXPECT_EQ(destroyed, 1);
  // With its handlers gone the bridge no longer receives this event; the host finds no handler for
  // the tag and notes that in its own log, which is separate from the plugin's.
  host.deliver("IronSourceBridgeOnInterstitialAdLoaded", "");
  EXPECT_EQ(host.log().count("tag IronSourceBridgeOnInterstitialAdLoaded doesn't exist!"), 1u);
  // The app key never reaches the log.
  startTask(bridge.initialize("secret-app-key-123"));
  EXPECT_EQ(log.count("secret"), 0u);
  // Answers the request that the started task is still waiting on.
  host.answerOldest("IronSourceBridgeInitialize", "true");
}

}  // namespace
}  // namespace zo::testing
