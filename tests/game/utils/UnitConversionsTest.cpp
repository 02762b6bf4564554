/*
 * Checks the unit conversions on a 960x640 frame over a 480x320 design resolution, where one point
 * covers two pixels.
 */
#include "zo/data/DataFixture.hpp"

#include "utils/UnitConversions.hpp"

#include <engine/Director.hpp>
#include <engine/GLView.hpp>

#include <gtest/gtest.h>

namespace {

class UnitConversionsTest : public datatest::DataFixture {};

TEST_F(UnitConversionsTest, PointsAndPixelsFollowTheFrameOverTheWindow) {
  auto* view = engine::GLView::create("My Game");
  view->setFrameSize(960, 640);
  view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
  engine::Director::getInstance()->setOpenGLView(view);
  EXPECT_FLOAT_EQ(convertPointToPixel(10), 20);
  EXPECT_FLOAT_EQ(convertPixelToPoint(10), 5);
  EXPECT_FLOAT_EQ(convertDpToPixel(3), 3);  // the screen scale is 1
  EXPECT_FLOAT_EQ(convertPixelToDp(3), 3);
  // With the scale of 1, 10 dp are 10 pixels, and at two pixels a point that makes 5 points.
  EXPECT_FLOAT_EQ(convertDpToPoint(10), 5);
  EXPECT_FLOAT_EQ(convertPointToDp(10), 20);
}

}  // namespace
