// Whole games on the plain grid, played to the end by always matching the hint's pair, with
// boosters and one-picture clears thrown in: the board's invariants hold after every step.

#include "board/BoardRules.hpp"
#include "board/SavedBoard.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

int occupiedCount(const TileGrid& grid) {
  int n = 0;
  for (int i = 0; i < TileGrid::Squares; ++i) n += grid.occupied(TileGrid::square(i));
  return n;
}

// A level's picture list: the default one, or 136 tiles over a random number of pictures (odd
// counts included, as a template may have them).
std::vector<int> pictureList(std::mt19937& random) {
  if (random() % 3 == 0) return {};
  const int pictures = 1 + static_cast<int>(random() % 40);
  std::vector<int> list;
  for (int i = 0; i < TileGrid::InnerSquares; ++i) list.push_back(1 + static_cast<int>(random() % pictures));
  return list;
}

void expectInvariants(const BoardRules& rules, const char* step) {
  const TileGrid& grid = rules.grid();
  ASSERT_EQ(rules.remaining(), occupiedCount(grid)) << step;
  if (rules.remaining() == 0) return;
  ASSERT_GT(rules.count(), 0) << step;
  ASSERT_TRUE(rules.hint().has_value()) << step;
  const auto restored = SavedBoard::decode(SavedBoard::encode(grid), [](int id) { return id >= 1; });
  ASSERT_TRUE(restored.has_value()) << step;
  ASSERT_EQ(*restored, grid) << step;
}

TEST(RandomGames, KeepTheirInvariantsUntilTheBoardIsEmpty) {
  for (unsigned game = 0; game < 120; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    std::mt19937 random(game);
    BoardRules::Generator generator(BoardRules::seedFromMicroseconds(random()));
    BoardRules rules;
    rules.deal(pictureList(random), generator);
    const int mode = static_cast<int>(game % BoardRules::RearrangeModes);
    rules.ensure(generator);
    expectInvariants(rules, "dealt");

    int matches = 0;
    while (rules.remaining() > 0) {
      const auto pair = rules.hint();
      ASSERT_TRUE(pair.has_value());
      const GridPath path = rules.find(pair->first, pair->second);
      ASSERT_FALSE(path.empty());
      ASSERT_TRUE(path[0] == pair->first && path[path.size - 1] == pair->second);
      ASSERT_TRUE(rules.applyMatch(pair->first, pair->second));
      ++matches;
      if (rules.remaining() == 0) break;
      rules.rearrange(mode);
      rules.ensure(generator);
      ASSERT_NO_FATAL_FAILURE(expectInvariants(rules, "matched"));

      if (matches % 11 == 0) {  // a booster shuffle
        rules.shuffle(generator);
        rules.ensure(generator);
        ASSERT_NO_FATAL_FAILURE(expectInvariants(rules, "shuffled"));
      }
      if (matches % 17 == 0) {  // a one-picture clear
        const int before = rules.remaining();
        const int id = rules.randomId(random());
        const int removed = rules.removePicture(id);
        ASSERT_GT(removed, 0);
        ASSERT_EQ(rules.remaining(), before - removed);
        if (rules.remaining() == 0) break;
        rules.rearrange(mode);
        rules.ensure(generator);
        ASSERT_NO_FATAL_FAILURE(expectInvariants(rules, "cleared"));
      }
    }
    EXPECT_EQ(rules.count(), 1);
    EXPECT_LE(matches, TileGrid::InnerSquares / 2);
  }
}

}  // namespace
