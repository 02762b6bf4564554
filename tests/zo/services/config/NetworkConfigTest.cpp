// The network side: networks made and initialised one after another through the plugin
// manager, Unity Ads and Vungle under their time-out, requests answered by the first entry of a
// network, and each network's table of formats.
#include <support/FakePluginManager.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <zo/ads/NullAd.hpp>
#include <zo/ads/NullBannerAd.hpp>
#include <zo/ads/NullFullScreenAd.hpp>
#include <zo/services/config/NetworkConfigManager.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;
using nlohmann::json;
using zo::testing::startTask;

// Requests are not answered inline unless a test asks for it: a wait goes on until the test
// answers or the clock passes a time-out, which lets a test look at the state in between.
struct NetworkConfigTest : ::testing::Test {
  zo::testing::AdClock clock;
  zo::testing::FakePluginManager library;

  void TearDown() override {
    // Requests left unanswered end, so that no task is left waiting on the fake host.
    for (const auto& callbackTag : library.bridge.pending()) library.bridge.answer(callbackTag, "false");
  }

  std::vector<std::string> added() const { return library.host.arguments("addPlugin"); }
  /// The tags sent so far, in order.
  std::vector<std::string> sent() const {
    std::vector<std::string> tags;
    for (const auto& entry : library.bridge.transcript()) {
      if (entry.kind != zo::testing::FakeMessageBridge::Entry::Kind::Delivery) tags.push_back(entry.tag);
    }
    return tags;
  }
};

TEST_F(NetworkConfigTest, NetworksStartInOrderAndUnityAdsIsWaitedForAtMostItsTimeOut) {
  NetworkConfigManager networks(json::parse(R"({"networks":[
      {"network":"unity_ads","app_id":"game-0001","time_out":5},{"network":"ad_mob"}]})"));
  // The initialisation runs up to its first wait, the reply of Unity Ads, so AdMob's plugin is not
  // added yet.
  auto initialized = startTask(networks.initialize());
  EXPECT_EQ(added(), (std::vector<std::string>{"UnityAds"}));
  EXPECT_EQ(library.bridge.lastMessage("UnityAdsBridgeInitialize"),
            R"({"gameId":"game-0001","testModeEnabled":false})");

  // 4.9 seconds are inside the time-out of 5, and 4.9 + 0.2 = 5.1 are past it; the step to AdMob
  // happens between these two.
  clock.advance(4.9);
  EXPECT_EQ(added(), (std::vector<std::string>{"UnityAds"}));
  clock.advance(0.2);
  EXPECT_EQ(added(), (std::vector<std::string>{"UnityAds", "AdMob"}));
  // The time-out ended the wait for Unity Ads alone; AdMob is waited for in its turn, and its
  // answer completes the task.
  ASSERT_TRUE(library.bridge.answerOldest("AdMobBridgeInitialize", "true"));
  EXPECT_TRUE(initialized->done);

  // The late reply changes nothing; the bridge serves as usual.
  library.bridge.answerOldest("UnityAdsBridgeInitialize", "true");
  // A create that the host refuses comes back as nullptr, not as a null ad object.
  library.bridge.reply("UnityAdsBridgeCreateBannerAd", "false");
  EXPECT_EQ(networks.createAd(AdNetwork::UnityAds, AdFormat::Banner, "U1"), nullptr);
}

TEST_F(NetworkConfigTest, ATimeOutOfZeroEndsTheWaitAtOnceButStillSendsTheInitialise) {
  NetworkConfigManager networks(json::parse(R"({"networks":[
      {"network":"vungle","app_id":"app-0002","time_out":0},{"network":"app_lovin","app_id":"sdk-key-0003"}]})"));
  // The clock is not moved: with a time-out of 0 Vungle's message is sent, its wait ends, and
  // AppLovin is reached in the same call.
  auto initialized = startTask(networks.initialize());
  EXPECT_EQ(added(), (std::vector<std::string>{"Vungle", "AppLovin"}));
  EXPECT_EQ(sent(), (std::vector<std::string>{"VungleBridgeInitialize", "AppLovinBridgeInitialize"}));
  EXPECT_EQ(library.bridge.lastMessage("AppLovinBridgeInitialize"), "sdk-key-0003");
  EXPECT_FALSE(initialized->done);                                   // AppLovin is waited for without limit
  library.bridge.answerOldest("AppLovinBridgeInitialize", "false");  // a failed SDK is used all the same
  EXPECT_TRUE(initialized->done);
  EXPECT_NO_THROW(initialized->get());
}

TEST_F(NetworkConfigTest, NoTimeOutMeansThirtySeconds) {
  NetworkConfigManager networks(json::parse(R"({"networks":[{"network":"vungle","app_id":"v"}]})"));
  auto initialized = startTask(networks.initialize());
  // 29.9 and 29.9 + 0.2 = 30.1 bracket the default of 30 seconds from both sides.
  clock.advance(29.9);
  EXPECT_FALSE(initialized->done);
  clock.advance(0.2);
  EXPECT_TRUE(initialized->done);
}

// Asks seven networks, one of them unknown, for six formats each and compares the kind of ad with
// a table. The unknown name is asked for as AdNetwork::Null.
TEST_F(NetworkConfigTest, EachNetworkMakesTheFormatsItServesAndNullAdsOfTheKindForTheOthers) {
  NetworkConfigManager networks(json::parse(R"({"networks":[
      {"network":"ad_mob"},{"network":"facebook_ads"},{"network":"iron_source","app_id":"k"},
      {"network":"unity_ads","app_id":"g","time_out":0},{"network":"vungle","app_id":"v","time_out":0},
      {"network":"app_lovin","app_id":"s"},{"network":"somewhere"}]})"));
  library.bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
  library.bridge.respondWith([](const std::string& tag, const std::string&) -> std::optional<std::string> {
    if (tag.find("GetBannerAdSize") != std::string::npos) return R"({"height":100,"width":640})";
    return "true";
  });
  startTask(networks.initialize())->get();

  enum class Got { Ad, NullBanner, NullFullScreen };
  const auto got = [&](AdNetwork network, AdFormat format) {
    // One id per format: an id that holds another kind of ad gives none.
    const auto ad = networks.createAd(network, format, std::to_string(static_cast<int>(format)));
    if (std::dynamic_pointer_cast<ads::NullBannerAd>(ad)) return Got::NullBanner;
    if (std::dynamic_pointer_cast<ads::NullFullScreenAd>(ad)) return Got::NullFullScreen;
    // A nullptr is neither kind for the casts above and would be taken for a real ad, so it is
    // reported here.
    EXPECT_TRUE(ad);
    return Got::Ad;
  };
  const auto B = Got::NullBanner;
  const auto F = Got::NullFullScreen;
  const auto A = Got::Ad;
  // The columns of the table: row[i] belongs to formats[i], so each row needs exactly these six in
  // this order.
  const std::vector<AdFormat> formats{
      AdFormat::Banner,  AdFormat::Rectangle, AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::RewardedInterstitial,
      AdFormat::Rewarded};
  // Read a row across the formats: Unity Ads makes a banner, gives a null banner for the
  // rectangle, null full-screen ads for app-open and rewarded interstitial, and real ads for
  // interstitial and rewarded.
  const std::vector<std::pair<AdNetwork, std::vector<Got>>> table{
      {AdNetwork::AdMob, {A, A, A, A, A, A}},      {AdNetwork::FacebookAds, {A, A, F, A, F, A}},
      {AdNetwork::IronSource, {A, A, F, A, F, A}}, {AdNetwork::UnityAds, {A, B, F, A, F, A}},
      {AdNetwork::Vungle, {B, B, F, F, F, A}},     {AdNetwork::AppLovin, {B, B, F, F, F, A}},
      {AdNetwork::Null, {B, B, F, F, F, F}},
  };
  for (const auto& [network, row] : table) {
    for (std::size_t i = 0; i < formats.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "network " << static_cast<int>(network) << " format " << i);
      EXPECT_EQ(got(network, formats[i]), row[i]);
    }
  }
  // ironSource's rect is its one banner; the rect code goes out only for a first banner.
  EXPECT_EQ(library.bridge.sent("IronSourceBridgeCreateBannerAd").size(), 1u);
  // The ids are the formats' numbers as text. The rectangle is the last banner kind asked of this
  // network, so its id "1" is the one in the last message.
  EXPECT_EQ(library.bridge.lastMessage("FacebookAdsBridgeCreateBannerAd"), R"({"adId":"1","adSize":3})");
  // AppLovin's rewarded ad takes no id: nothing is sent to make it.
  EXPECT_TRUE(library.bridge.sent("AppLovinBridgeCreateRewardedAd").empty());
  // A network that is not configured.
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::NullAd>(
      NetworkConfigManager(json::parse(R"({"networks":[]})")).createAd(AdNetwork::AdMob, AdFormat::Banner, "B")));
}

// The second iron_source bridge wants handler names the first one already holds, and a refused
// registration throws. The error ends the whole chain: AdMob, third in the list, is not added.
TEST_F(NetworkConfigTest, ASecondBridgeOfANetworkWithHandlersEndsTheInitialisation) {
  NetworkConfigManager networks(json::parse(R"({"networks":[
      {"network":"iron_source","app_id":"k"},{"network":"iron_source","app_id":"k"},{"network":"ad_mob"}]})"));
  auto initialized = startTask(networks.initialize());
  // The first bridge has to be answered before the second is made. The second fails while being
  // set up, so the task ends with no further answer.
  library.bridge.answerOldest("IronSourceBridgeInitialize", "true");
  ASSERT_TRUE(initialized->done);
  EXPECT_EQ(added(), (std::vector<std::string>{"IronSource", "IronSource"}));
  try {
    initialized->get();
    ADD_FAILURE() << "initialised";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Failed to register handler: IronSourceBridgeOnInterstitialAdLoaded");
  }
  // The first bridge still holds its handlers.
  EXPECT_TRUE(library.bridge.hasHandler("IronSourceBridgeOnRewardedAdClosed"));
}

TEST_F(NetworkConfigTest, ADuplicateAdMobServesThroughTheFirstAndTestDevicesReachBoth) {
  NetworkConfigManager networks(json::parse(R"({"networks":[{"network":"ad_mob"},{"network":"ad_mob"}]})"));
  library.bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
  startTask(networks.initialize())->get();
  // Both entries start a bridge of their own, so a test device goes out twice, while the test
  // suite, like an ad, is asked of the first match.
  EXPECT_EQ(library.bridge.sent("AdMobBridgeInitialize").size(), 2u);
  networks.addTestDevice("HASH1");
  networks.openTestSuite(AdNetwork::AdMob);
  networks.openTestSuite(AdNetwork::FacebookAds);
  EXPECT_EQ(library.bridge.sent("AdMobBridgeAddTestDevice").size(), 2u);
  EXPECT_EQ(library.bridge.sent("AdMobBridgeOpenTestSuite").size(), 1u);
}

}  // namespace
}  // namespace zo::services
