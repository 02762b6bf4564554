// The configuration reader: bad files fail with the JSON library's error (and a log line) before
// anything is built; good files build the tree the game expects, with a warning where a value is
// odd (negative delays, unknown names, a network listed twice).
#include <support/FakeMessageBridge.hpp>
#include <support/SystemLogCapture.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <support/ads/FakeBannerAd.hpp>
#include <support/ads/FakeFullScreenAd.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/NullAd.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/GenericBannerAd.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/config/AdConfigManager.hpp>
#include <zo/services/config/AdsConfig.hpp>
#include <zo/services/config/AdsConfigUtils.hpp>
#include <zo/services/config/IntervalConfig.hpp>
#include <zo/services/config/NetworkConfigManager.hpp>
#include <zo/services/config/RetrierConfig.hpp>

#include <gtest/gtest.h>

#include <tuple>

namespace zo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;
using ads::AdResult;
using nlohmann::json;
using zo::testing::startTask;

/// The network side as a table of fake ads: records every request, answers a fake of the kind.
struct FakeNetworks : INetworkConfigManager {
  // Filled by createAd in call order, banners included, so a test can compare both which networks
  // were asked and in what sequence.
  std::vector<std::tuple<AdNetwork, AdFormat, std::string>> requests;
  std::vector<std::shared_ptr<zo::testing::FakeFullScreenAd>> fullScreen;

  core::Task<void> initialize() override { co_return; }
  void addTestDevice(const std::string&) override {}
  void openTestSuite(AdNetwork) override {}
  std::shared_ptr<ads::IAd> createAd(AdNetwork network, AdFormat format, const std::string& id) override {
    requests.emplace_back(network, format, id);
    if (AdsConfigUtils::isBanner(format)) return std::make_shared<zo::testing::FakeBannerAd>();
    auto ad = std::make_shared<zo::testing::FakeFullScreenAd>();
    fullScreen.push_back(ad);
    return ad;
  }
};

// Wraps a list of ad entries in a whole document. The empty networks list has to be there, because
// the reader refuses a document without that key, as a case in the first test shows.
json adsOnly(json ads) { return {{"networks", json::array()}, {"ads", std::move(ads)}}; }

// Runs each malformed text through parse and checks two things: the library's own exception comes
// out, and the failure is logged once. In the last case a good banner entry stands before a bad
// one, so one bad entry is enough to refuse the whole document.
TEST(AdsConfigTest, ABadFileFailsWithTheJsonLibrarysErrorAndALogLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // a fragment of the JSON library's message, also in the log line
  };
  const std::vector<Case> cases{
      {"not JSON", "{\"networks\": [", "parse error"},
      {"text after the value", R"({"networks":[],"ads":[]} x)", "parse error"},
      {"a top level that is an array", "[]", "cannot use at() with array"},
      {"no networks", R"({"ads":[]})", "key 'networks' not found"},
      {"no ads", R"({"networks":[]})", "key 'ads' not found"},
      {"a format that is a number", R"({"networks":[],"ads":[{"format":3,"instance":{"network":"ad_mob"}}]})",
       "type must be string, but is number"},
      {"no instance", R"({"networks":[],"ads":[{"format":"banner"}]})", "key 'instance' not found"},
      {"an instance without its network", R"({"networks":[],"ads":[{"format":"banner","instance":{"id":"B1"}}]})",
       "key 'network' not found"},
      {"an interval that is a text",
       R"({"networks":[],"ads":[{"format":"interstitial","interval":"30","instance":{"network":"ad_mob"}}]})",
       "type must be number, but is string"},
      {"an interval that is a boolean",
       R"({"networks":[],"ads":[{"format":"interstitial","interval":true,"instance":{"network":"ad_mob"}}]})",
       "type must be number, but is boolean"},
      {"an interval beyond 32 bits",
       R"({"networks":[],"ads":[{"format":"interstitial","interval":1e10,"instance":{"network":"ad_mob"}}]})",
       "does not fit a 32-bit integer"},
      {"a reload parameter that is a text",
       R"({"networks":[],"ads":[{"format":"rewarded","reload_params":[2,"2",60],"instance":{"network":"ad_mob"}}]})",
       "type must be number, but is string"},
      {"reload parameters that are no list",
       R"({"networks":[],"ads":[{"format":"rewarded","reload_params":5,"instance":{"network":"ad_mob"}}]})",
       "type must be array, but is number"},
      {"iron_source without its app id", R"({"networks":[{"network":"iron_source"}],"ads":[]})",
       "key 'app_id' not found"},
      {"a time-out that is a text", R"({"networks":[{"network":"vungle","app_id":"v","time_out":"5"}],"ads":[]})",
       "type must be number, but is string"},
      {"a second entry of a format that is bad",
       R"({"networks":[],"ads":[{"format":"banner","instance":{"network":"ad_mob"}},{"format":"banner"}]})",
       "key 'instance' not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zo::testing::SystemLogCapture log;
    // A plain try block instead of EXPECT_THROW, because the message of the exception is compared
    // too. An exception of another type is not caught here and fails the test.
    try {
      AdsConfig::parse(c.text);
      ADD_FAILURE() << "parsed";
    } catch (const json::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
    // This count is limited to Error level, the next one is not. Together they pin a single report
    // that carries the library's reason, so logging the same failure again further up would fail.
    EXPECT_EQ(log.count("the ad configuration is not valid", core::LogLevel::Error), 1u);
    EXPECT_EQ(log.count(c.error), 1u);
  }
}

// Counterpart of the failing cases: parse must return normally and leave one warning. The unknown
// format has the number 7 as its instance, which holds no network to read; it passes because the
// entry is skipped without its instance being looked at.
TEST(AdsConfigTest, OddButValidValuesAreReadWithAWarning) {
  struct Case {
    const char* what;
    json document;
    const char* warning;
  };
  // The library turns a braced list of pairs that start with a string into an object, so this is
  // an object with one key and not an array.
  const json instance{{"network", "ad_mob"}};
  // Braces nest by the same rule: the inner ones make one ad object, and the pair around them,
  // whose element is no string-led pair, makes the array of ads.
  const std::vector<Case> cases{
      {"a negative interval", adsOnly({{{"format", "interstitial"}, {"interval", -5}, {"instance", instance}}}),
       "negative interval -5 read as 0"},
      {"a negative load interval", adsOnly({{{"format", "banner"}, {"load_interval", -1}, {"instance", instance}}}),
       "negative load_interval -1 read as 0"},
      {"a negative reload parameter",
       adsOnly({{{"format", "rewarded"}, {"reload_params", {2, -2, 10}}, {"instance", instance}}}),
       "negative reload_params -2 read as 0"},
      {"a negative time-out",
       {{"networks", {{{"network", "unity_ads"}, {"app_id", "g"}, {"time_out", -3}}}}, {"ads", json::array()}},
       "negative time_out -3 read as 0"},
      {"an unknown network",
       {{"networks", {{{"network", "ad_colony"}}}}, {"ads", json::array()}},
       "unknown network \"ad_colony\" makes only null ads"},
      {"an unknown format", adsOnly({{{"format", "native"}, {"instance", 7}}}), "unknown format \"native\" is ignored"},
      {"a network listed twice",
       {{"networks", {{{"network", "ad_mob"}}, {{"network", "ad_mob"}}}}, {"ads", json::array()}},
       "network \"ad_mob\" is listed twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zo::testing::SystemLogCapture log;
    EXPECT_NO_THROW(AdsConfig::parse(c.document));
    EXPECT_EQ(log.count(c.warning, core::LogLevel::Warn), 1u);
  }
}

TEST(AdsConfigTest, IntervalsAndRetriersAreReadAsWholeSeconds) {
  const json ad{{"interval", 30}, {"load_interval", 1.9}, {"reload_params", {2, 1.5, 60, 99}}, {"short", {2, 2}}};
  EXPECT_EQ(IntervalConfig(ad, "interval").seconds(), 30);
  EXPECT_EQ(IntervalConfig(ad, "load_interval").seconds(), 1);  // fractions are cut
  // create() picks the class by whether the key is there: "interval" gives a Capper, a missing key
  // a LockCapper.
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::Capper>(IntervalConfig(ad, "interval").create()));
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::LockCapper>(IntervalConfig(ad, "absent").create()));

  // The list is read to its end with fractions cut: 1.5 becomes 1, and the fourth value, 99, is
  // kept.
  EXPECT_EQ(RetrierConfig(ad, "reload_params").values(), (std::vector<std::int32_t>{2, 1, 60, 99}));
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::Retrier>(RetrierConfig(ad, "reload_params").create()));
  // Two values are too few for a Retrier, so a short list is treated like a missing one and gives
  // a NullRetrier without an error.
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::NullRetrier>(RetrierConfig(ad, "short").create()));
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::NullRetrier>(RetrierConfig(ad, "absent").create()));
}

// Follows a configuration down to the requests it makes. The rewarded instance is an array within
// an array: the inner waterfall holds R1 and P1, the outer one goes on with P2, and the requests
// come out depth first as R1, P1, P2. Of the two banner entries the first one is used.
TEST(AdsConfigTest, InstancesAskTheirNetworksInOrderAndNestedArraysAreWaterfalls) {
  auto networks = std::make_shared<FakeNetworks>();
  const auto document = adsOnly({
      {{"format", "rewarded"},
       {"instance",
        {json::array({{{"network", "ad_mob"}, {"id", "R1"}}, {{"network", "unity_ads"}, {"id", "P1"}}}),
         {{"network", "vungle"}, {"id", "P2"}}}}},
      {{"format", "banner"}, {"instance", {{"network", "ad_mob"}}}},
      {{"format", "banner"}, {"instance", {{"network", "facebook_ads"}, {"id", "never used"}}}},
      {{"format", "interstitial"}, {"instance", json::array()}},
  });
  AdConfigManager manager(networks, document);

  EXPECT_TRUE(std::dynamic_pointer_cast<GenericFullScreenAd>(manager.createAd(AdFormat::Rewarded)));
  EXPECT_TRUE(std::dynamic_pointer_cast<GenericBannerAd>(manager.createAd(AdFormat::Banner)));
  // An empty waterfall is still a configured format.
  EXPECT_TRUE(std::dynamic_pointer_cast<GenericFullScreenAd>(manager.createAd(AdFormat::Interstitial)));
  // A format without an entry: a plain NullAd, neither banner nor full-screen.
  const auto none = manager.createAd(AdFormat::AppOpen);
  EXPECT_TRUE(std::dynamic_pointer_cast<ads::NullAd>(none));
  EXPECT_FALSE(std::dynamic_pointer_cast<ads::IFullScreenAd>(none));

  using R = std::tuple<AdNetwork, AdFormat, std::string>;
  // Comparing the whole list also proves what was not asked: no request for facebook_ads, whose
  // banner entry comes second, none for the empty interstitial list and none for AppOpen.
  EXPECT_EQ(networks->requests,
            (std::vector<R>{{AdNetwork::AdMob, AdFormat::Rewarded, "R1"},
                            {AdNetwork::UnityAds, AdFormat::Rewarded, "P1"},
                            {AdNetwork::Vungle, AdFormat::Rewarded, "P2"},
                            {AdNetwork::AdMob, AdFormat::Banner, ""}}));  // a missing id asks for ""
  for (const auto& ad : networks->fullScreen) ad->settle();
}

// The library's json object keeps its keys sorted, so "a" is read before "b" although "b" is
// written first, and AdMob ends up at index 0. A null in place of the ads list counts as an empty
// list rather than an error.
TEST(AdsConfigTest, NetworksAndAdsGivenAsAnObjectAreItsValuesInKeyOrderAndNullIsNone) {
  const json document{{"networks", {{"b", {{"network", "vungle"}, {"app_id", "v"}}}, {"a", {{"network", "ad_mob"}}}}},
                      {"ads", nullptr}};
  NetworkConfigManager networks(document);
  ASSERT_EQ(networks.configs().size(), 2u);
  EXPECT_EQ(networks.configs()[0]->network(), AdNetwork::AdMob);
  EXPECT_EQ(networks.configs()[1]->network(), AdNetwork::Vungle);
  EXPECT_TRUE(AdConfigManager(std::make_shared<FakeNetworks>(), document).configs().empty());
}

/// The display capper follows the format: "interval" spaces interstitial shows, and is not read
/// for the rewarded formats, whose shows only the manager's shared capper spaces.
TEST(AdsConfigTest, OnlyAppOpenAndInterstitialReadTheirInterval) {
  zo::testing::AdClock clock;
  zo::testing::FakeMessageBridge bridge;
  bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
  bridge.replyAlways("Platform_testConnection", "true");
  core::Platform::initialize(bridge);
  auto networks = std::make_shared<FakeNetworks>();
  const json instance{{"network", "ad_mob"}};
  // Both entries carry the same interval of 30, so a different second result has to come from the
  // format.
  AdConfigManager manager(networks, adsOnly({{{"format", "interstitial"}, {"interval", 30}, {"instance", instance}},
                                             {{"format", "rewarded"}, {"interval", 30}, {"instance", instance}}}));
  struct Expect {
    AdFormat format;
    AdResult second;
  };
  for (const auto& [format, second] :
       {Expect{AdFormat::Interstitial, AdResult::Capped}, Expect{AdFormat::Rewarded, AdResult::Completed}}) {
    SCOPED_TRACE(AdsConfigUtils::toString(format));
    auto ad = std::dynamic_pointer_cast<ads::IFullScreenAd>(manager.createAd(format));
    // The fake that createAd has just made is the last one in the list. The reference is to the ad
    // itself and not to the vector's slot, so it stays valid when a later request makes the vector
    // grow.
    auto& fake = *networks->fullScreen.back();
    fake.loadAnswer = true;
    fake.showAnswer = AdResult::Completed;
    (void)startTask(ad->load());
    clock.advance(0.1);
    // The second show starts 1 second after the first, far inside the 30 seconds: the
    // interstitial's own capper answers Capped, while the rewarded ad, for which the interval is
    // not read, completes again.
    for (int show = 0; show < 2; ++show) {
      fake.loadAnswer = true;
      auto result = startTask(ad->show());
      clock.advance(1.0);
      ASSERT_TRUE(result->done);
      EXPECT_EQ(result->get(), show == 0 ? AdResult::Completed : second);
    }
    fake.settle();
  }
}

}  // namespace
}  // namespace zo::services
