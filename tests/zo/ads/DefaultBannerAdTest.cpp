/*
 * Drives a banner ad against a fake host and compares the messages it sends with the values it
 * keeps. The setters store exact floats and send the host whole pixels for the banner's top left
 * corner, worked out from position, anchor and size. Loading runs the other way: an event
 * delivered under the banner's tag ends the waiting load and then reaches the observers.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/LogSink.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/DefaultBannerAd.hpp>

#include <gtest/gtest.h>

namespace zo::ads {
namespace {

using core::LogLevel;
using zo::testing::FakeMessageBridge;
using zo::testing::LogSink;
using zo::testing::startTask;

struct DefaultBannerAdTest : ::testing::Test {
  FakeMessageBridge bridge;
  LogSink log;
  core::Logger logger = log.makeLogger();
  MessageHelper tags{"AdMobBannerAd", "B1"};
  // make() uses bridge and logger, so the ad must be declared after them.
  std::shared_ptr<DefaultBannerAd> ad = make({320, 50});

  std::shared_ptr<DefaultBannerAd> make(std::pair<int, int> size) {
    return std::make_shared<DefaultBannerAd>(
        "AdMobBannerAd", bridge, logger, [] {}, "ad_mob", "B1", size);
  }

  // Keeps the calls alone and cuts the common prefix, so "AdMobBannerAd_setVisible_B1" with "true"
  // reads "_setVisible_B1 true".
  std::vector<std::string> messages() const {
    std::vector<std::string> result;
    for (const auto& entry : bridge.transcript()) {
      if (entry.kind == FakeMessageBridge::Entry::Kind::Call) {
        result.push_back(entry.tag.substr(std::string("AdMobBannerAd").size()) + " " + entry.message);
      }
    }
    return result;
  }
};

TEST_F(DefaultBannerAdTest, TellsTheHostWholePixelsAndKeepsExactValues) {
  struct Case {
    const char* name;
    std::function<void(DefaultBannerAd&)> steps;
    std::vector<std::string> sent;
    std::pair<float, float> position;
  };
  // The host's numbers are ints. NaN is sent as 0 and 1e30 as the largest int, because casting
  // either one directly is undefined in C++. The getter still returns the raw floats.
  const std::vector<Case> cases{
      {"position truncated toward zero",
       [](auto& b) { b.setPosition(100.7f, 50.2f); },
       {R"(_setPosition_B1 {"x":100,"y":50})"},
       {100.7f, 50.2f}},
      {"anchor move keeps the anchor point",
       [](auto& b) { b.setAnchor(0.0f, 1.0f); },
       {R"(_setPosition_B1 {"x":0,"y":-50})"},
       {0.0f, 0.0f}},
      {"resize keeps the bottom edge",
       [](auto& b) {
         // The top edge is y minus anchor times height: 0 - 50 = -50, then 1000 - 50 = 950, and
         // with the new height 1000 - 100 = 900. A resize therefore moves the corner, and the
         // position goes out before the size.
         b.setAnchor(0.0f, 1.0f);
         b.setPosition(0.0f, 1000.0f);
         b.setSize(640.0f, 100.0f);
       },
       {R"(_setPosition_B1 {"x":0,"y":-50})", R"(_setPosition_B1 {"x":0,"y":950})",
        R"(_setPosition_B1 {"x":0,"y":900})", R"(_setSize_B1 {"height":100,"width":640})"},
       {0.0f, 1000.0f}},
      {"negatives toward zero",
       [](auto& b) { b.setPosition(-0.5f, -10.9f); },
       {R"(_setPosition_B1 {"x":0,"y":-10})"},
       {-0.5f, -10.9f}},
      {"unusable numbers never reach the conversion",
       [](auto& b) { b.setPosition(std::nanf(""), 1e30f); },
       {R"(_setPosition_B1 {"x":0,"y":2147483647})"},
       {std::nanf(""), 1e30f}},
      {"every setter sends",
       [](auto& b) {
         // The second call changes nothing but is sent all the same.
         b.setVisible(true);
         b.setVisible(true);
       },
       {"_setVisible_B1 true", "_setVisible_B1 true"},
       {0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // make() runs before the old pointer is replaced, so without this the new ad would meet the
    // old one's handlers under the same tags.
    ad->destroy();
    ad = make({320, 50});
    bridge.clearTranscript();
    c.steps(*ad);
    EXPECT_EQ(messages(), c.sent);
    const auto position = ad->getPosition();
    // NaN is not equal even to itself, so it needs its own check.
    if (std::isnan(c.position.first)) {
      EXPECT_TRUE(std::isnan(position.first));
    } else {
      EXPECT_FLOAT_EQ(position.first, c.position.first);
    }
    EXPECT_FLOAT_EQ(position.second, c.position.second);
  }
}

TEST_F(DefaultBannerAdTest, StartsHiddenAtTheTopLeftWithTheHostsSizeAndSendsNothing) {
  EXPECT_TRUE(bridge.transcript().empty());
  EXPECT_FALSE(ad->isVisible());
  // The size is given as ints and read back as floats.
  EXPECT_EQ(ad->getSize(), std::make_pair(320.0f, 50.0f));
  EXPECT_EQ(ad->getAnchor(), std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(ad->getPosition(), std::make_pair(0.0f, 0.0f));
}

TEST_F(DefaultBannerAdTest, LoadsLikeTheFullScreenAdButIgnoresStrayOutcomesSilently) {
  std::vector<std::string> events;
  ad->addObserver({[&] { events.push_back("loaded"); },
                   [&](const AdLoadResult& r) { events.push_back(r.result ? "ok" : "failed " + r.errorMessage); },
                   [&] { events.push_back("clicked"); }});
  auto load = startTask(ad->load());
  EXPECT_EQ(bridge.sent(tags.load()).size(), 1u);
  bridge.deliver(tags.onFailedToLoad(), R"({"code":2,"message":"Network"})");
  EXPECT_EQ(load->value, false);

  // The failed load has ended completely, so the same ad can load again.
  load = startTask(ad->load());
  bridge.deliver(tags.onLoaded(), "");
  EXPECT_EQ(load->value, true);

  // No load is pending from here on. The failure is dropped, while the loaded event still reaches
  // observers but brings no second load result.
  bridge.deliver(tags.onFailedToLoad(), R"({"code":2,"message":"Network"})");
  bridge.deliver(tags.onLoaded(), "");
  bridge.deliver(tags.onClicked(), "");
  // The order matters: a successful load reports its result before the loaded event.
  EXPECT_EQ(events, (std::vector<std::string>{"failed Network", "ok", "loaded", "loaded", "clicked"}));
  // Stray outcomes leave no error here, whereas the full screen ad logs one for each.
  EXPECT_EQ(log.count("expected", LogLevel::Error), 0u);
  EXPECT_EQ(log.count("adId = B1", LogLevel::Debug), 1u);

  bridge.reply(tags.isLoaded(), "true");
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(DefaultBannerAdTest, DestroyStopsListeningAndRunsTheDestroyer) {
  int destroyed = 0;
  // The fixture's ad holds the B1 tags, so it must let go of them before another ad with that id
  // is built.
  ad->destroy();
  ad = std::make_shared<DefaultBannerAd>(
      "AdMobBannerAd", bridge, logger, [&] { ++destroyed; }, "ad_mob", "B1", std::pair<int, int>{320, 50});
  // A banner listens for three events. It has no handlers for showing or closing.
  EXPECT_EQ(bridge.handlerTags(), (std::vector<std::string>{tags.onClicked(), tags.onFailedToLoad(), tags.onLoaded()}));
  ad->destroy();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(bridge.handlerTags().empty());
}

}  // namespace
}  // namespace zo::ads
