// The match line's timing and the pieces it draws while it grows.

#include "board/MatchLine.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;

namespace {

float drawnLength(const std::vector<MatchLine::Piece>& pieces) {
  float total = 0;
  for (const auto& [from, to] : pieces) total += from.distance(to);
  return total;
}

TEST(MatchLine, GrowsFasterOnShortPathsAndEndsHoldTimeAfterGrowing) {
  struct Case {
    std::vector<Vec2> points;
    float factor;
  };
  const std::vector<Case> cases = {
      {{{0, 0}, {30, 0}}, std::sqrt(30.0f / 300.0f)},  // neighbours, one pitch apart
      {{{0, 0}, {75, 0}}, 0.5f},                       // 0.15 s to grow, over after 0.35 s
      {{{0, 0}, {0, 200}, {100, 200}}, 1.0f},          // 300 points: the full 0.3 s
      {{{0, 0}, {0, 500}}, 1.0f},                      // longer still: capped
      {{{5, 5}, {5, 5}}, 0.0f},                        // nothing to draw: over after 0.2 s
  };
  for (const Case& c : cases) {
    const MatchLine line(c.points);
    EXPECT_FLOAT_EQ(line.factor(), c.factor);
    EXPECT_FLOAT_EQ(line.growTime(), 0.3f * c.factor);
    const float end = line.growTime() + MatchLine::HoldTime;
    EXPECT_FALSE(line.isFinished(end));
    EXPECT_TRUE(line.isFinished(end + 1e-4f));
    EXPECT_TRUE(line.pieces(line.growTime()).empty()) << "nothing drawn once grown";
    EXPECT_TRUE(line.pieces(end + 1.0f).empty());
  }
}

TEST(MatchLine, BothEndsGrowAlongTheSegmentsAndMeetAtThreeQuartersOfTheGrowTime) {
  // An L of 120 + 60 points.
  const MatchLine line({{0, 0}, {0, 120}, {60, 120}});
  const float t = line.growTime();

  // A sixth of the way: each end has drawn 180 / 1.5 / 6 = 20 points of its first segment.
  const auto early = line.pieces(t / 6);
  ASSERT_EQ(early.size(), 2u);
  EXPECT_EQ(early[0].first, (Vec2{0, 0}));
  EXPECT_NEAR(early[0].second.y, 20.0f, 1e-3f);
  EXPECT_EQ(early[1].first, (Vec2{60, 120}));
  EXPECT_NEAR(early[1].second.x, 40.0f, 1e-3f);

  // Half-way: 60 points from each end. The end's walk uses up its first segment exactly and
  // starts the next one with nothing left: a piece of no length at the corner.
  const auto half = line.pieces(t / 2);
  ASSERT_EQ(half.size(), 3u);
  EXPECT_NEAR(drawnLength(half), 120.0f, 1e-2f);
  EXPECT_EQ(half[1], (MatchLine::Piece{{60, 120}, {0, 120}}));
  EXPECT_EQ(half[2].first, (Vec2{0, 120}));
  EXPECT_NEAR(half[2].first.distance(half[2].second), 0.0f, 1e-3f);

  const auto meet = line.pieces(0.75f * t);
  EXPECT_NEAR(drawnLength(meet), line.length(), 1e-2f);
}

TEST(MatchLine, BorderRowsAreDrawnInsideTheBoardAndBorderColumnsAreNot) {
  EXPECT_EQ(MatchLine::pointFor({10, 300}, 9), (Vec2{10, 288}));
  EXPECT_EQ(MatchLine::pointFor({10, 15}, 0), (Vec2{10, 27}));
  EXPECT_EQ(MatchLine::pointFor({10, 100}, 4), (Vec2{10, 100}));
}

}  // namespace
