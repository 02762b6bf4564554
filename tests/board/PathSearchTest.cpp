// The path rule: which pairs join, and which path the candidate order chooses.

#include "GridPicture.hpp"

#include "board/BoardRules.hpp"

#include <gtest/gtest.h>

using board_test::drawGrid;

namespace {

struct PathCase {
  const char* name;
  std::vector<std::string> lines;
  Square a;
  Square b;
  std::vector<Square> path;  // empty: the pair does not join
};

std::vector<Square> squaresOf(const GridPath& path) { return {path.begin(), path.end()}; }

const std::string kFull = "#################";

class PathRule : public testing::TestWithParam<PathCase> {};

TEST_P(PathRule, ChoosesThePathOfTheCandidateOrder) {
  const PathCase& c = GetParam();
  BoardRules rules(drawGrid(c.lines));
  const GridPath path = rules.find(c.a, c.b);
  EXPECT_EQ(squaresOf(path), c.path);
  // The rule is symmetric in whether a pair joins, though not in the path it draws.
  EXPECT_EQ(rules.find(c.b, c.a).empty(), c.path.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathRule,
    testing::Values(
        PathCase{"AdjacentInARow", {"AA"}, {1, 1}, {1, 2}, {{1, 1}, {1, 2}}},
        PathCase{"StraightOverEmptySquares", {"A...A"}, {1, 1}, {1, 5}, {{1, 1}, {1, 5}}},
        PathCase{"StraightInAColumn", {"A", ".", "A"}, {1, 1}, {3, 1}, {{1, 1}, {3, 1}}},
        // Blocked in its row, the pair goes round below: row 0 is the first candidate, and the
        // equally long U through row 2 comes later.
        PathCase{"UThroughTheBottomRing", {"A.#.A"}, {1, 1}, {1, 5}, {{1, 1}, {0, 1}, {0, 5}, {1, 5}}},
        PathCase{"UAboveABlockedRow", {"A#A", "###"}, {2, 1}, {2, 3}, {{2, 1}, {3, 1}, {3, 3}, {2, 3}}},
        // Blocked in its column, the pair goes round the nearest side: columns 0..3 give longer
        // Us, column 4 the shortest, column 6 ties and comes later.
        PathCase{
            "UBesideABlockedColumn", {"....A", "....#", "....A"}, {1, 5}, {3, 5}, {{1, 5}, {1, 4}, {3, 4}, {3, 5}}},
        // An L through row 1 and an L through row 3 tie with a Z through row 2; row 1 comes first.
        PathCase{"LKeptOverEqualLaterCandidates", {"...A", "", "A"}, {1, 1}, {3, 4}, {{1, 1}, {1, 4}, {3, 4}}},
        PathCase{
            "ZWhenBothCornersOfTheLAreTaken", {"#..A", "", "A..#"}, {1, 1}, {3, 4}, {{1, 1}, {2, 1}, {2, 4}, {3, 4}}},
        // Rows 5..8 are closed between the two columns and rows 1..3 are full: only the top
        // ring joins columns 1 and 17.
        PathCase{"AcrossTheBoardThroughTheTopRing",
                 {".###############.", ".###############.", ".###############.", ".###############.",
                  "A###############A", kFull, kFull, kFull},
                 {4, 1},
                 {4, 17},
                 {{4, 1}, {9, 1}, {9, 17}, {4, 17}}},
        PathCase{"DiagonalNeighboursJoinByAnL",
                 {kFull, kFull, kFull, "#####A###########", "####A.###########", kFull, kFull, kFull},
                 {4, 5},
                 {5, 6},
                 {{4, 5}, {4, 6}, {5, 6}}},
        PathCase{"OccupiedCornersAreRefused",
                 {kFull, kFull, kFull, "####BA###########", "####A############", kFull, kFull, kFull},
                 {4, 5},
                 {5, 6},
                 {}},
        PathCase{"DifferentPicturesNeverJoin", {"AB"}, {1, 1}, {1, 2}, {}},
        PathCase{"EnclosedTilesDoNotJoin",
                 {kFull, kFull, kFull, "#####A#A#########", kFull, kFull, kFull, kFull},
                 {5, 6},
                 {5, 8},
                 {}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(PathRule, RefusesEmptyOrRepeatedSquaresAndSquaresOffTheGrid) {
  BoardRules rules(drawGrid({"A.A"}));
  EXPECT_TRUE(rules.find({1, 1}, {1, 1}).empty());
  EXPECT_TRUE(rules.find({1, 1}, {1, 2}).empty());  // an empty end
  EXPECT_TRUE(rules.find({1, 1}, {0, 1}).empty());
  EXPECT_TRUE(rules.find({1, 1}, {12, 40}).empty());
  EXPECT_EQ(rules.find({1, 1}, {1, 3}).length, 2);
}

TEST(PathRule, SelectedTilesCountAsOccupied) {
  BoardRules rules(drawGrid({"aBa"}));
  EXPECT_EQ(squaresOf(rules.find({1, 1}, {1, 3})), (std::vector<Square>{{1, 1}, {0, 1}, {0, 3}, {1, 3}}));
}

}  // namespace
