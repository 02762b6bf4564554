// AppLovin: one rewarded ad without ids, load results with the network's name, closes that always
// end the show, and interstitial events that change nothing.
#include "AdBridgeFixture.hpp"

#include <zo/app_lovin/Bridge.hpp>

namespace zo::testing {
namespace {

using ads::AdResult;

// The host, logger and destroyer live in the base, so they are built before the bridge and outlive
// it.
struct AppLovinBridgeTest : AdBridgeFixture {
  app_lovin::Bridge bridge{host, logger, destroyer};
};

// Holding the first ad in a local keeps it alive, so the ad made after the destroy cannot reuse
// its address and pass for the old one. The empty transcript shows that creating and destroying
// send the host nothing.
TEST_F(AppLovinBridgeTest, OneRewardedAdUntilItIsDestroyed) {
  const auto ad = bridge.createRewardedAd();
  EXPECT_EQ(bridge.createRewardedAd(), ad);
  EXPECT_TRUE(bridge.destroyRewardedAd());
  EXPECT_NE(bridge.createRewardedAd(), ad);
  EXPECT_TRUE(host.transcript().empty());
}

TEST_F(AppLovinBridgeTest, LoadsReportTheirResultBeforeTheLoadedEvent) {
  const auto ad = bridge.createRewardedAd();
  auto events = watch(*ad);
  auto failed = startTask(ad->load());
  EXPECT_EQ(host.lastMessage("AppLovinBridgeLoadRewardedAd"), "");
  host.deliver("AppLovinBridgeOnRewardedAdFailedToLoad", R"({"code":204,"message":"No fill"})");
  EXPECT_FALSE(failed->get());
  auto loaded = startTask(ad->load());
  host.deliver("AppLovinBridgeOnRewardedAdLoaded", "");
  EXPECT_TRUE(loaded->get());
  // The failed load gives the first "result" alone; the successful one gives "result" and then
  // "loaded".
  EXPECT_EQ(events->seen, (std::vector<std::string>{"result", "result", "loaded"}));
  ASSERT_EQ(events->results.size(), 2u);
  EXPECT_EQ(events->results[0].network, "app_lovin");
  EXPECT_EQ(events->results[0].errorCode, 204);
  EXPECT_EQ(events->results[0].errorMessage, "No fill");
  EXPECT_TRUE(events->results[1].result);
  EXPECT_EQ(events->results[1].errorCode, 0);
}

// The comparison is exact and case-sensitive: "true" earns the reward, while "TRUE" still ends the
// show but without one.
TEST_F(AppLovinBridgeTest, ACloseEndsTheShowRewardedOnlyForTrue) {
  const auto ad = bridge.createRewardedAd();
  for (const auto& [text, result] :
       {std::pair{"true", AdResult::Completed}, std::pair{"TRUE", AdResult::ClosedWithoutReward},
        std::pair{"", AdResult::ClosedWithoutReward}}) {
    SCOPED_TRACE(text);
    auto loaded = startTask(ad->load());
    host.deliver("AppLovinBridgeOnRewardedAdLoaded", "");
    ASSERT_TRUE(loaded->get());
    auto shown = startTask(ad->show());
    host.deliver("AppLovinBridgeOnRewardedAdClosed", text);
    EXPECT_EQ(shown->get(), result);
  }
}

TEST_F(AppLovinBridgeTest, InterstitialEventsAndRewardedEventsWithoutAnAdChangeNothing) {
  // Another network's show acts as a probe: an event that leaked through to the shared displayer
  // would end it.
  auto pending = otherNetworksShow();
  for (const char* tag : {"AppLovinBridgeOnInterstitialAdLoaded", "AppLovinBridgeOnInterstitialAdClicked",
                          "AppLovinBridgeOnInterstitialAdClosed", "AppLovinBridgeOnRewardedAdClosed"}) {
    host.deliver(tag, "true");
  }
  host.deliver("AppLovinBridgeOnInterstitialAdFailedToLoad", R"({"code":1,"message":"m"})");
  EXPECT_FALSE(pending->done);  // nothing goes to the displayer directly
  // The probe has to be ended here, because TearDown fails the test if the displayer is still
  // processing.
  ads::MediationManager::getInstance().endPendingShow(AdResult::Failed);

  startTask(bridge.initialize("sdk-key-secret-0001"));
  EXPECT_EQ(host.lastMessage("AppLovinBridgeInitialize"), "sdk-key-secret-0001");
  EXPECT_EQ(log.count("secret"), 0u);
  // Answers the request that the started task is still waiting on before the bridge is destroyed.
  host.answerOldest("AppLovinBridgeInitialize", "true");
  bridge.destroy();
  EXPECT_TRUE(host.handlerTags().empty());
}

}  // namespace
}  // namespace zo::testing
