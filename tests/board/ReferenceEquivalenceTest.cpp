// The board's path search against the literal transcription of the rule (bench/board): the same
// pair counts (and the first ten pairs that the count logs), the same paths and the same hint on
// 10,000 random boards.

#include "board/ReferencePathSearch.hpp"

#include "board/BoardRules.hpp"
#include "board/SavedBoard.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

// Boards of every density: dealt levels with tiles taken away, and sparse boards of few
// pictures, where most tiles share a picture and the paths are long. Some tiles are selected.
TileGrid randomBoard(std::mt19937& random, int kind) {
  TileGrid grid;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const bool fewPictures = kind % 10 >= 7;
  const int pictures = fewPictures ? 1 + static_cast<int>(random() % 5) : 34;
  const double density = fewPictures ? 0.35 * unit(random) : unit(random);
  for (int i = 0; i < TileGrid::InnerSquares; ++i) {
    const int at = TileGrid::index(TileGrid::innerSquare(i));
    grid.ids[at] = 1 + static_cast<int>(random() % pictures);
    if (unit(random) < density) grid.states[at] = random() % 20 == 0 ? CellState::Selected : CellState::Normal;
  }
  return grid;
}

std::vector<Square> squaresOf(const GridPath& path) { return {path.begin(), path.end()}; }

TEST(ReferenceEquivalence, CountsPathsAndHintsMatchOn10000RandomBoards) {
  std::mt19937 random(20240617);
  int joined = 0;
  for (int board = 0; board < 10000; ++board) {
    BoardRules rules(randomBoard(random, board));
    const reference::ReferencePathSearch literal(rules.grid());
    const std::string text = SavedBoard::encode(rules.grid());
    BoardRules::PairLog logged;
    std::vector<std::pair<Square, Square>> firstTen;
    ASSERT_EQ(rules.count(&logged), literal.count(&firstTen)) << text;
    ASSERT_EQ(logged.size, static_cast<int>(firstTen.size())) << text;
    for (int i = 0; i < logged.size; ++i)
      ASSERT_TRUE(logged.pairs[i].first == firstTen[i].first && logged.pairs[i].second == firstTen[i].second)
          << text << "\nlogged pair " << i;

    const auto hint = rules.hint();
    const auto first = literal.firstPair();
    ASSERT_EQ(hint.has_value(), first.first.row >= 0) << text;
    if (hint) {
      ASSERT_TRUE(hint->first == first.first && hint->second == first.second) << text;
    }

    const std::vector<Square> occupied = rules.occupiedSquares();
    if (occupied.size() < 2) continue;
    for (int k = 0; k < 12; ++k) {
      const Square a = occupied[random() % occupied.size()];
      Square b = occupied[random() % occupied.size()];
      for (int tries = 0; tries < 8 && (b == a || rules.id(b) != rules.id(a)); ++tries)
        b = occupied[random() % occupied.size()];
      if (b == a) continue;
      const std::vector<Square> expected = literal.find(a, b);
      ASSERT_EQ(squaresOf(rules.find(a, b)), expected)
          << text << "\n(" << a.row << "," << a.column << ") -> (" << b.row << "," << b.column << ")";
      joined += !expected.empty();
    }
  }
  EXPECT_GT(joined, 10000) << "the boards should give plenty of joinable pairs";
}

}  // namespace
