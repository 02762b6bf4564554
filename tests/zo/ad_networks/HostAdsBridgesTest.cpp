// AdMob and Facebook Audience Network: ads made on the host and kept by id, and AdColony's start.
#include "AdBridgeFixture.hpp"

#include <zo/ad_colony/Bridge.hpp>
#include <zo/ad_mob/Bridge.hpp>
#include <zo/facebook_ads/Bridge.hpp>

namespace zo::testing {
namespace {

using ads::AdResult;

struct HostAdsBridgesTest : AdBridgeFixture {
  // The size requests need a JSON reply of their own; the general responder accepts the other
  // requests, such as creates and destroys, with "true".
  void SetUp() override {
    host.replyAlways("AdMobBridgeGetBannerAdSize", R"({"height":100,"width":640})");
    host.replyAlways("FacebookAdsBridgeGetBannerAdSize", R"({"height":100,"width":640})");
    host.respondWith([](const std::string&, const std::string&) { return std::optional<std::string>("true"); });
  }

  /// Loads and shows a full-screen ad the way the guard allows, with the host closing it.
  AdResult loadShowAndClose(ads::IFullScreenAd& ad, const std::string& prefix, const std::string& id,
                            const std::string& closeText) {
    auto loaded = startTask(ad.load());
    // Host events for these ads carry the id in the tag, for example
    // "AdMobRewardedAd_onLoaded_R1". The load is started first, so that a waiter exists when the
    // event arrives.
    host.deliver(prefix + "_onLoaded_" + id, "");
    EXPECT_TRUE(loaded->get());
    auto shown = startTask(ad.show());
    host.deliver(prefix + "_onClosed_" + id, closeText);
    return shown->get();
  }
};

// Asking again for a known id of the same kind returns the kept object, and asking for another
// kind returns null. Both are settled inside the bridge, so the host sees a single create request.
TEST_F(HostAdsBridgesTest, AnIdHoldsOneAdAndIsAskedOfTheHostOnce) {
  ad_mob::Bridge bridge(host, logger, destroyer);
  const auto interstitial = bridge.createInterstitialAd("I1");
  ASSERT_TRUE(interstitial);
  EXPECT_EQ(bridge.createInterstitialAd("I1"), interstitial);
  EXPECT_EQ(bridge.createBannerAd("I1", ad_mob::BannerAdSize::Banner), nullptr);  // another kind
  EXPECT_EQ(sentTags(), (std::vector<std::string>{"AdMobBridgeCreateInterstitialAd"}));

  // A banner: the create, then the size of the same code; a native ad has no size call.
  const auto rect = bridge.createBannerAd("B3", ad_mob::BannerAdSize::MediumRectangle);
  // MediumRectangle travels as code 3, inside the create request and again as the whole message of
  // the size request.
  EXPECT_EQ(host.lastMessage("AdMobBridgeCreateBannerAd"), R"({"adId":"B3","adSize":3})");
  EXPECT_EQ(host.lastMessage("AdMobBridgeGetBannerAdSize"), "3");
  EXPECT_EQ(rect->getSize(), (std::pair<float, float>{640.0f, 100.0f}));
  const auto native = bridge.createNativeAd("N1", "layout", {{"title", "t1"}});
  EXPECT_EQ(host.lastMessage("AdMobBridgeCreateNativeAd"),
            R"({"adId":"N1","identifiers":{"title":"t1"},"layoutName":"layout"})");
  EXPECT_EQ(native->getSize(), (std::pair<float, float>{0.0f, 0.0f}));
  // Still one size request, the banner's, after the native ad was made; that is why the native ad
  // reports 0 x 0.
  EXPECT_EQ(host.sent("AdMobBridgeGetBannerAdSize").size(), 1u);
}

// The AdMob bridge and the Facebook rewarded ad end the message with a full stop, while the
// Facebook banner does not. The expected list pins that difference, so unifying the wording breaks
// this test.
TEST_F(HostAdsBridgesTest, ARefusedCreationIsLoggedWithEachBridgesWording) {
  host.respondWith([](const std::string&, const std::string&) { return std::optional<std::string>("false"); });
  ad_mob::Bridge adMob(host, logger, destroyer);
  facebook_ads::Bridge fan(host, logger, destroyer);
  EXPECT_EQ(adMob.createRewardedAd("R1"), nullptr);
  EXPECT_EQ(adMob.createBannerAd("B1", ad_mob::BannerAdSize::Banner), nullptr);
  EXPECT_EQ(fan.createBannerAd("B1", facebook_ads::BannerAdSize::Banner), nullptr);
  EXPECT_EQ(fan.createRewardedAd("R1"), nullptr);
  std::vector<std::string> errors;
  for (const auto& line : log.lines()) {
    // Cuts everything up to and including the first ": ", which leaves the wording to compare
    // without what the logger or the bridge puts in front of it.
    if (line.level == core::LogLevel::Error) errors.push_back(line.text.substr(line.text.find(": ") + 2));
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"There was an error when attempt to create an ad.",
                                              "There was an error when attempt to create an ad.",
                                              "There was an error when attempt to create an ad",
                                              "There was an error when attempt to create an ad."}));
  // Nothing was kept: a later request asks the host again.
  host.respondWith([](const std::string&, const std::string&) { return std::optional<std::string>("true"); });
  EXPECT_TRUE(adMob.createRewardedAd("R1"));
  // Two requests for R1: the refused one and the accepted one.
  EXPECT_EQ(host.sent("AdMobBridgeCreateRewardedAd").size(), 2u);
}

// Rewarded kinds complete only on the exact text "true", so "TRUE" and " true" with a leading
// space both close without a reward. Interstitial and app open ads have no reward to lose and
// complete whatever the text says, even "false".
TEST_F(HostAdsBridgesTest, EachKindReadsItsCloseMessage) {
  ad_mob::Bridge adMob(host, logger, destroyer);
  facebook_ads::Bridge fan(host, logger, destroyer);
  struct Case {
    std::shared_ptr<ads::IFullScreenAd> ad;
    std::string prefix;
    std::string id;
    std::string close;
    AdResult result;
  };
  // The first two rows ask for R1 twice and so share one ad object; the loop loads it again before
  // its second show. All ads are created while this list is built, before the first one is shown.
  const std::vector<Case> cases{
      {adMob.createRewardedAd("R1"), "AdMobRewardedAd", "R1", "true", AdResult::Completed},
      {adMob.createRewardedAd("R1"), "AdMobRewardedAd", "R1", "TRUE", AdResult::ClosedWithoutReward},
      {adMob.createRewardedInterstitialAd("RI"), "AdMobRewardedInterstitialAd", "RI", " true",
       AdResult::ClosedWithoutReward},
      {adMob.createInterstitialAd("I1"), "AdMobInterstitialAd", "I1", "false", AdResult::Completed},
      {adMob.createAppOpenAd("A1"), "AdMobAppOpenAd", "A1", "", AdResult::Completed},
      {fan.createRewardedAd("FR"), "FacebookRewardedAd", "FR", "", AdResult::ClosedWithoutReward},
      {fan.createInterstitialAd("FI"), "FacebookInterstitialAd", "FI", "anything", AdResult::Completed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix + " " + c.close);
    EXPECT_EQ(loadShowAndClose(*c.ad, c.prefix, c.id, c.close), c.result);
  }
}

TEST_F(HostAdsBridgesTest, DestroyingTheBridgeDestroysEveryKeptAdInIdOrderAndARefusalForgetsTheAdAllTheSame) {
  ad_mob::Bridge bridge(host, logger, destroyer);
  // Created in the order b, a, c, so the expected a, b, c can only come from ordering by id and
  // not from creation order.
  bridge.createInterstitialAd("b");
  bridge.createRewardedAd("a");
  bridge.createBannerAd("c", ad_mob::BannerAdSize::Banner);
  // Drops the create requests from the record; without this the interstitial count at the end
  // would include the first creation of "b".
  host.clearTranscript();
  // Refuses the destroy of "b" alone. It sits in the middle of the id order, so "c" also shows
  // that a refusal does not stop the remaining destroys.
  host.respondWith([](const std::string& tag, const std::string& message) -> std::optional<std::string> {
    return tag == "AdMobBridgeDestroyAd" && message == "b" ? "false" : "true";
  });
  bridge.destroy();
  std::vector<std::string> destroyedIds;
  for (const auto& entry : host.sent("AdMobBridgeDestroyAd")) destroyedIds.push_back(entry.message);
  EXPECT_EQ(destroyedIds, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(destroyed, 1);
  // One error line for one refusal; the accepted destroys log none.
  EXPECT_EQ(log.count("There was an error when attempt to destroy an ad.", core::LogLevel::Error), 1u);
  EXPECT_TRUE(host.handlerTags().empty());
  // The refused id is forgotten: asking for it makes a new ad on the host.
  bridge.createInterstitialAd("b");
  EXPECT_EQ(host.sent("AdMobBridgeCreateInterstitialAd").size(), 1u);
}

// The size is read after the host has made its banner, so a bad size must be followed by a destroy
// request or the host would keep a banner that nobody holds. The replies cover text that is not
// JSON, a missing height, a negative width and a width given as a string.
TEST_F(HostAdsBridgesTest, AMalformedBannerSizeGivesNoAdAndUndoesTheHostsBanner) {
  facebook_ads::Bridge bridge(host, logger, destroyer);
  for (const char* reply :
       {"oops", R"({"width":320})", R"({"width":-1,"height":50})", R"({"width":"320","height":50})"}) {
    SCOPED_TRACE(reply);
    // Takes the place of the well-formed size reply from SetUp.
    host.replyAlways("FacebookAdsBridgeGetBannerAdSize", reply);
    host.clearTranscript();
    EXPECT_EQ(bridge.createBannerAd("B1", facebook_ads::BannerAdSize::Banner), nullptr);
    EXPECT_EQ(sentTags(), (std::vector<std::string>{"FacebookAdsBridgeCreateBannerAd",
                                                    "FacebookAdsBridgeGetBannerAdSize", "FacebookAdsBridgeDestroyAd"}));
    // The failed banner leaves no event handler behind under its id.
    EXPECT_FALSE(host.hasHandler("FacebookBannerAd_onLoaded_B1"));
  }
}

// The id and the host's message contain printf conversions. Used as a format string they would
// read arguments that were never passed, and %n would even write through one, so they must reach
// the logger as plain data.
TEST_F(HostAdsBridgesTest, IdsAndHostTextAreLoggedAsTheyStandNeverAsFormats) {
  ad_mob::Bridge bridge(host, logger, destroyer);
  const auto ad = bridge.createInterstitialAd("%s%n");
  auto loaded = startTask(ad->load());
  host.deliver("AdMobInterstitialAd_onFailedToLoad_%s%n", R"({"code":3,"message":"%s%n%d"})");
  EXPECT_FALSE(loaded->get());
  EXPECT_EQ(log.count("id = %s%n"), 4u);  // asked for, made, loading, failed
  EXPECT_EQ(log.count("message = %s%n%d"), 1u);
}

TEST_F(HostAdsBridgesTest, AdColonySendsItsZonesAsAListAndNothingUntilTheTaskRuns) {
  ad_colony::Bridge bridge(host, logger, destroyer);
  // The task is made but never started, so its body does not run and no request leaves; sending
  // begins when startTask runs the next one.
  auto never = bridge.initialize("app", {});
  EXPECT_TRUE(host.sent("AdColonyBridgeInitialize").empty());
  auto started = startTask(bridge.initialize("app", {}));
  // An empty zone list is still sent, as [], and the field is not left out.
  EXPECT_EQ(host.lastMessage("AdColonyBridgeInitialize"), R"({"appId":"app","zoneIds":[]})");
  host.answerOldest("AdColonyBridgeInitialize", "true");
  EXPECT_TRUE(started->get());
  startTask(bridge.initialize("app", {"z1", "z2"}));
  EXPECT_EQ(host.lastMessage("AdColonyBridgeInitialize"), R"({"appId":"app","zoneIds":["z1","z2"]})");
  // Ends the second request, whose result the test does not read.
  host.answerOldest("AdColonyBridgeInitialize", "false");
}

}  // namespace
}  // namespace zo::testing
