/*
 * Checks how the generic banner translates between the game's frame, in points with y upwards, and
 * the native frame, in pixels with y downwards. Tests set values on the wrapper and read the
 * converted ones from a fake banner. The platform needs its bridge before the wrapper is built,
 * because construction already asks for the density.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/SystemLogCapture.hpp>
#include <support/ads/AdClock.hpp>
#include <support/ads/FakeBannerAd.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/services/GenericBannerAd.hpp>

#include <gtest/gtest.h>

namespace zo::services {
namespace {

using zo::testing::AdClock;
using zo::testing::FakeBannerAd;
using zo::testing::FakeMessageBridge;

/// r = 2 pixels per point, H = 320 points (AdClock's view).
struct GenericBannerAdTest : ::testing::Test {
  AdClock clock;
  FakeMessageBridge bridge;
  std::shared_ptr<FakeBannerAd> inner = std::make_shared<FakeBannerAd>();

  void SetUp() override {
    core::Platform::initialize(bridge);
    bridge.replyAlways("Platform_getDensity", "2");
  }

  std::shared_ptr<GenericBannerAd> make() {
    return std::make_shared<GenericBannerAd>(inner, std::make_shared<ads::LockCapper>(),
                                             std::make_shared<ads::NullRetrier>());
  }
};

TEST_F(GenericBannerAdTest, AnchorsTheNativeBannerAtItsBottomLeftBeforeAskingForTheDensity) {
  zo::testing::FakeMessageBridge answering;
  core::Platform::initialize(answering);
  bool anchoredWhenAsked = false;
  answering.respondWith([&](const std::string& tag, const std::string&) -> std::optional<std::string> {
    // The fake banner is inspected from inside the density reply, so the check sees its state at
    // the moment of asking and not after construction.
    anchoredWhenAsked = tag == "Platform_getDensity" && inner->count("setAnchor 0 1") == 1;
    return "2";
  });
  auto ad = make();
  EXPECT_TRUE(anchoredWhenAsked);
  EXPECT_EQ(inner->anchor, std::make_pair(0.0f, 1.0f));
  EXPECT_EQ(ad->getAnchor(), std::make_pair(0.0f, 0.0f));
}

TEST_F(GenericBannerAdTest, ConvertsBetweenTheGameFrameAndTheNativeFrame) {
  auto ad = make();
  ad->setPosition(240.0f, 0.0f);
  // x is 240 * 2 = 480, and y is flipped in the 320-point view: (320 - 0) * 2 = 640. An anchor
  // flips as 1 - y, while a size is only scaled.
  EXPECT_EQ(inner->position, std::make_pair(480.0f, 640.0f));
  EXPECT_EQ(ad->getPosition(), std::make_pair(240.0f, 0.0f));

  ad->setAnchor(0.5f, 1.0f);
  EXPECT_EQ(inner->anchor, std::make_pair(0.5f, 0.0f));
  EXPECT_EQ(ad->getAnchor(), std::make_pair(0.5f, 1.0f));

  ad->setSize(320.0f, 50.0f);
  EXPECT_EQ(inner->size, std::make_pair(640.0f, 100.0f));
  EXPECT_EQ(ad->getSize(), std::make_pair(320.0f, 50.0f));

  ad->setVisible(true);
  EXPECT_TRUE(inner->visible);
  EXPECT_TRUE(ad->isVisible());
}

TEST_F(GenericBannerAdTest, AnUnreadableDensityDoesNotStopTheBanner) {
  zo::testing::SystemLogCapture log;
  bridge.replyAlways("Platform_getDensity", "oops");
  auto ad = make();
  ad->setPosition(240.0f, 0.0f);
  // The same pixels as with a readable reply: the conversion goes on and the bad density leaves
  // one log entry.
  EXPECT_EQ(inner->position, std::make_pair(480.0f, 640.0f));
  EXPECT_EQ(log.count("density"), 1u);
}

}  // namespace
}  // namespace zo::services
