/*
 * Puts the two null ads through their ordinary calls. The full-screen one must refuse loads and
 * shows without telling its observer, while the banner must still behave as a store of geometry.
 * Banner cases are plain data: each lists steps that are replayed in order on a fresh banner, and
 * the final position and size are then compared exactly.
 */
#include <support/TaskProbe.hpp>
#include <zo/ads/NullBannerAd.hpp>
#include <zo/ads/NullFullScreenAd.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace zo::ads {
namespace {

using zo::testing::startTask;

TEST(NullAdTest, NeverLoadsNeverShowsNeverTells) {
  NullFullScreenAd ad;
  int events = 0;
  ad.addObserver({[&] { ++events; }, [&](const AdLoadResult&) { ++events; }, [&] { ++events; }});
  // The second round shows that a refusal leaves nothing behind that changes the next answer. No
  // frames are run, so load and show must finish as soon as they are started.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(startTask(ad.load())->value, false);
    EXPECT_EQ(startTask(ad.show())->value, AdResult::Failed);
  }
  ad.destroy();
  EXPECT_FALSE(ad.isLoaded());
  EXPECT_EQ(events, 0);
}

struct Step {
  enum Kind { Anchor, Position, Size } kind;
  float x, y;
};

struct GeometryCase {
  const char* name;
  std::vector<Step> steps;
  std::pair<float, float> position;
  std::pair<float, float> size;
};

class NullBannerGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(NullBannerGeometryTest, KeepsWholePixels) {
  NullBannerAd banner;
  for (const auto& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Anchor: banner.setAnchor(step.x, step.y); break;
      case Step::Position: banner.setPosition(step.x, step.y); break;
      case Step::Size: banner.setSize(step.x, step.y); break;
    }
  }
  EXPECT_EQ(banner.getPosition(), GetParam().position);
  EXPECT_EQ(banner.getSize(), GetParam().size);
}

// The clamped case feeds this in and expects 2147483648 back: the largest 32-bit integer,
// 2147483647, has no exact float and rounds up to that value.
constexpr float Huge = std::numeric_limits<float>::max();
// NaN equals nothing, itself included, so a NaN that reached the getters would fail the comparison
// with zero.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The lambda turns each case's name into part of the test's name, so names must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NullBannerGeometryTest,
    ::testing::Values(
        GeometryCase{"PositionIsTruncated", {{Step::Position, 10.9f, 20.9f}}, {10.0f, 20.0f}, {0.0f, 0.0f}},
        GeometryCase{"SizeIsTruncated", {{Step::Size, 320.7f, 50.2f}}, {0.0f, 0.0f}, {320.0f, 50.0f}},
        GeometryCase{
            "AnAnchorChangeOfAnEmptyBannerMovesNothing", {{Step::Anchor, 0.5f, 1.0f}}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        // The top left moves by (-50, -25), so the centre stays at (0, 0).
        GeometryCase{"ResizingKeepsTheAnchorPoint",
                     {{Step::Anchor, 0.5f, 0.5f}, {Step::Size, 100.0f, 50.0f}},
                     {0.0f, 0.0f},
                     {100.0f, 50.0f}},
        GeometryCase{"MovingTheAnchorKeepsTheAnchorPoint",
                     {{Step::Size, 320.0f, 50.0f}, {Step::Position, 100.0f, 200.0f}, {Step::Anchor, 0.0f, 1.0f}},
                     {100.0f, 200.0f},
                     {320.0f, 50.0f}},
        GeometryCase{"NaNReadsAsZero", {{Step::Position, NaN, NaN}}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        GeometryCase{"OutOfRangeIsClamped",
                     {{Step::Position, Huge, -Huge}, {Step::Size, 10.0f, 10.0f}},
                     {2147483648.0f, -2147483648.0f},
                     {10.0f, 10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zo::ads
