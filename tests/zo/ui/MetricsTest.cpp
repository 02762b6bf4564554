/*
 * Checks the conversions between points, pixels and dips against views of chosen sizes and a faked
 * platform density. The point ratio comes from the view and its resolution policy, the dip ratio
 * from the density that the bridge reports. Each of them falls back to 1 and logs an error when it
 * cannot be worked out. The bridge has to be installed before the first conversion.
 */
#include <support/FakeMessageBridge.hpp>
#include <support/SystemLogCapture.hpp>
#include <zo/core/Platform.hpp>
#include <zo/ui/Metrics.hpp>

#include <engine/Director.hpp>
#include <engine/GLView.hpp>
#include <engine/Log.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

namespace zo::ui {
namespace {

struct MetricsTest : ::testing::Test {
  zo::testing::FakeMessageBridge bridge;

  void SetUp() override {
    core::Platform::initialize(bridge);
    bridge.replyAlways("Platform_getDensity", "3");
  }
  void TearDown() override { engine::Director::getInstance()->reset(); }

  void view(float width, float height, engine::ResolutionPolicy policy) {
    auto* director = engine::Director::getInstance();
    // Resetting first drops the view of an earlier call, so one test can go through several views.
    director->reset();
    auto* glView = engine::GLView::createWithRect("metrics", engine::Rect(0, 0, width, height));
    director->setOpenGLView(glView);
    glView->setDesignResolutionSize(480, 320, policy);
  }
};

TEST_F(MetricsTest, ConvertsBetweenPointsPixelsAndDips) {
  view(2160, 1080, engine::ResolutionPolicy::FIXED_HEIGHT);
  // A fixed height divides the heights alone: 1080 / 320 = 3.375, where the widths would give 4.5.
  // So 50 points are 168.75 pixels, and at density 3, 300 pixels are 100 dips.
  EXPECT_FLOAT_EQ(Metrics::getPixelToPointRatio(), 3.375f);
  EXPECT_FLOAT_EQ(Metrics::fromPoint(50).toPixel(), 168.75f);
  const auto pixels = Metrics::fromPixel(300);
  EXPECT_FLOAT_EQ(pixels.toDip(), 100.0f);
  EXPECT_FLOAT_EQ(pixels.toPoint(), 300.0f / 3.375f);
  EXPECT_FLOAT_EQ(Metrics::fromDip(17.5f).toDip(), 17.5f);

  view(960, 2000, engine::ResolutionPolicy::FIXED_WIDTH);
  // A fixed width uses 960 / 480 = 2 and ignores the height.
  EXPECT_FLOAT_EQ(Metrics::getPixelToPointRatio(), 2.0f);
}

TEST_F(MetricsTest, OtherPoliciesAndUnreadableDensitiesFallBackToOne) {
  zo::testing::SystemLogCapture log;
  view(960, 640, engine::ResolutionPolicy::SHOW_ALL);
  // Cleared after the view is set up, so only the conversion's own lines are counted.
  engine::LogCapture::clear();
  EXPECT_FLOAT_EQ(Metrics::getPixelToPointRatio(), 1.0f);
  // The engine's assertion line.
  EXPECT_EQ(engine::LogCapture::count("Libraries/zo-x/src/cpp/zo/ui/Metrics function:getPixelToPointRatio line:",
                                      static_cast<int>(engine::LogPriority::Error)),
            1u);
  EXPECT_EQ(engine::LogCapture::assertionCount(), 1u);

  engine::Director::getInstance()->reset();
  EXPECT_FLOAT_EQ(Metrics::getPixelToPointRatio(), 1.0f);
  EXPECT_EQ(log.count("no GL view", core::LogLevel::Error), 1u);

  // This answer replaces the "3" from SetUp. It is not a number, so the density becomes 1.
  bridge.replyAlways("Platform_getDensity", "dense");
  EXPECT_FLOAT_EQ(Metrics::getDensity(), 1.0f);
  EXPECT_EQ(log.count("density", core::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace zo::ui
