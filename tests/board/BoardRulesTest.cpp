// Board upkeep on the plain grid: dealing, rearrangement, odd tiles, reshuffle, the ensure loop,
// the hint's pair, the one-picture clear's choice and removal.

#include "GridPicture.hpp"

#include "board/BoardRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using board_test::drawGrid;
using board_test::drawnRows;
using board_test::trimmed;

namespace {

// Exercises the rules on a plain grid, with no engine, nodes or clock. Each test draws a small
// board, applies one operation and compares the grid, the remaining count or the returned value.
// Generators get fixed seeds, so a failing layout comes back on the next run. In the drawings the
// last string is row 1, a letter is a picture (A is 1, B is 2), a small letter is a selected tile
// and a dot is an empty square. The ensure tests combine the single operations: counting pairs,
// dropping odd tiles and reshuffling.
int occupiedCount(const TileGrid& grid) {
  int n = 0;
  for (int i = 0; i < TileGrid::InnerSquares; ++i) n += grid.occupied(TileGrid::innerSquare(i));
  return n;
}

// Checks the id as well as the state, because an emptied square can keep its old picture: on the
// ring there must be neither a tile nor a leftover id.
bool ringIsEmpty(const TileGrid& grid) {
  for (int i = 0; i < TileGrid::Squares; ++i) {
    const Square s = TileGrid::square(i);
    if (!TileGrid::isInner(s) && (grid.occupied(s) || grid.id(s) != TileGrid::NoId)) return false;
  }
  return true;
}

// ---- dealing ---------------------------------------------------------------------------------

TEST(Deal, DefaultListGivesFourOfEachPictureOnTheInnerSquares) {
  BoardRules rules;
  BoardRules::Generator generator(12345);
  EXPECT_FALSE(rules.deal({}, generator));  // empty list: the default one
  EXPECT_EQ(rules.remaining(), 136);
  std::map<int, int> tiles;
  for (Square s : rules.occupiedSquares()) ++tiles[rules.id(s)];
  ASSERT_EQ(tiles.size(), 34u);
  for (auto [id, n] : tiles) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 34);
    EXPECT_EQ(n, 4);
  }
  EXPECT_TRUE(ringIsEmpty(rules.grid()));
}

TEST(Deal, SameListAndSeedGiveTheSameLayout) {
  BoardRules one, two, three;
  // Two generators with the same seed are needed, since one generator moves on with each draw and
  // would deal the second board differently.
  BoardRules::Generator g1(77), g2(77), g3(78);
  one.deal({}, g1);
  two.deal({}, g2);
  three.deal({}, g3);
  EXPECT_EQ(one.grid(), two.grid());
  EXPECT_NE(one.grid(), three.grid());
}

TEST(Deal, ShortListsFallBackAndLongListsPlaceTheirFirst136AfterTheShuffle) {
  BoardRules rules;
  BoardRules::Generator generator(5);
  // One entry short of the 136 squares. Returning false tells the caller that its own list was not
  // used.
  EXPECT_FALSE(rules.deal(std::vector<int>(135, 7), generator));
  EXPECT_EQ(rules.remaining(), 136);
  std::map<int, int> tiles;
  for (Square s : rules.occupiedSquares()) ++tiles[rules.id(s)];
  EXPECT_EQ(tiles.size(), 34u) << "the default pictures, not the short list";

  // All 200 ids differ, so each tile on the board can be traced to its entry in the list.
  std::vector<int> longList;
  for (int i = 0; i < 200; ++i) longList.push_back(i + 1);
  EXPECT_TRUE(rules.deal(longList, generator));
  EXPECT_EQ(rules.remaining(), 136);
  std::set<int> placed;
  for (Square s : rules.occupiedSquares()) placed.insert(rules.id(s));
  EXPECT_EQ(placed.size(), 136u);  // distinct entries of the list, not a prefix of it in order
  // Cutting the list before shuffling would leave only ids 1 to 136. An id above that shows that
  // the whole list was shuffled first.
  EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [](int id) { return id > 136; }));
}

TEST(Deal, SeedComesFromTheLow32BitsOfTheClockModuloTheGeneratorsModulus) {
  // A remainder of 0 is turned into 1. That holds for a reading of 0 and for 2147483647, which is
  // the modulus itself, while 2147483648 leaves 1 by plain division.
  EXPECT_EQ(BoardRules::seedFromMicroseconds(0), 1u);
  EXPECT_EQ(BoardRules::seedFromMicroseconds(2147483647u), 1u);
  EXPECT_EQ(BoardRules::seedFromMicroseconds(2147483648u), 1u);
  // The bits above the low 32 are cut off first, which leaves 5; taking the remainder of the whole
  // reading would give another seed.
  EXPECT_EQ(BoardRules::seedFromMicroseconds(0x1'0000'0005ull), 5u);
  EXPECT_EQ(BoardRules::seedFromMicroseconds(0xffffffffull), 1u);  // 2^32 - 1 mod (2^31 - 1) = 1
  EXPECT_EQ(BoardRules::seedFromMicroseconds(1700000000123456ull),
            (1700000000123456ull & 0xffffffffull) % 2147483647ull);
}

// ---- rearrangement ---------------------------------------------------------------------------

struct RearrangeCase {
  const char* name;
  int mode;
  // Both drawings run from the top row down, so the first of eight strings is row 8 and the last
  // is row 1.
  std::vector<std::string> before;
  std::vector<std::string> after;
};

class Rearrange : public testing::TestWithParam<RearrangeCase> {};

// Tiles keep their order along the line they are packed in, and their number must not change:
// rearranging only moves them.
TEST_P(Rearrange, PacksEachLineTowardItsTargetEndInOrder) {
  const RearrangeCase& c = GetParam();
  BoardRules rules(drawGrid(c.before));
  const int before = rules.remaining();
  rules.rearrange(c.mode);
  EXPECT_EQ(drawnRows(rules.grid(), static_cast<int>(c.before.size())), trimmed(c.after));
  EXPECT_EQ(rules.remaining(), before);
}

const std::vector<std::string> kColumn = {".", "C", ".", "B", ".", ".", "A", "."};  // rows 7, 5, 2
// The small c shows that a selected tile moves with its state. Modes 5 and 6 part the row between
// columns 8 and 9: inward, A and B go to 7 and 8, and c and D to 9 and 10.
const std::vector<std::string> kRow = {"...A...Bc.....D.."};                        // columns 4, 8, 9 (selected), 15

// Besides the six packing modes, the list holds modes that leave the board alone: 0, 7 and -1. The
// cases with several lines show that each column or row is packed on its own; in mode 1, for
// example, A lands on E in column 1 and B on D in column 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, Rearrange,
    testing::Values(RearrangeCase{"Mode0LeavesTheBoard", 0, kColumn, kColumn},
                    RearrangeCase{"Mode1DropsToRow1", 1, kColumn, {".", ".", ".", ".", ".", "C", "B", "A"}},
                    RearrangeCase{"Mode2RisesToRow8", 2, kColumn, {"C", "B", "A", ".", ".", ".", ".", "."}},
                    RearrangeCase{"Mode3PacksLeft", 3, kRow, {"ABcD"}},
                    RearrangeCase{"Mode4PacksRight", 4, kRow, {".............ABcD"}},
                    RearrangeCase{"Mode5PacksOutward", 5, kRow, {"AB.............cD"}},
                    RearrangeCase{"Mode6PacksInward", 6, kRow, {"......ABcD"}},
                    RearrangeCase{"Mode7DoesNothing", 7, kRow, kRow},
                    RearrangeCase{"ModeMinus1DoesNothing", -1, kRow, kRow},
                    RearrangeCase{
                        "Mode1TreatsEveryColumn", 1, {"AB.", "..C", ".D.", "E.."}, {"...", "...", "AB.", "EDC"}},
                    RearrangeCase{"Mode6SplitsEveryRowAt8And9",
                                  6,
                                  {"A.......B........", "........CD......E"},
                                  {".......AB........", "........CDE......"}}),
    [](const testing::TestParamInfo<RearrangeCase>& info) { return std::string(info.param.name); });

TEST(RearrangeContents, EmptiedSquaresCarryTheirLastIdAlong) {
  BoardRules rules(drawGrid({"A.B"}));
  // Gives the gap between A and B an id of its own, so that its way through the packing can be
  // followed.
  rules.setTile({1, 2}, 33, CellState::Empty);
  rules.rearrange(3);
  EXPECT_EQ(rules.id({1, 1}), 1);
  EXPECT_EQ(rules.id({1, 2}), 2);
  // B moves into the gap at column 2, and the empty square with id 33 takes the first place after
  // the tiles instead of losing its id.
  EXPECT_EQ(rules.id({1, 3}), 33);
  EXPECT_EQ(rules.state({1, 3}), CellState::Empty);
}

// ---- odd tiles -------------------------------------------------------------------------------

TEST(DeleteCharacter, RemovesTheFirstTileOfEachOddPicture) {
  // Row 1 comes first in row-major order: B B C C C, then E E E I.
  BoardRules rules(drawGrid({"E.E.E..I", "BB.CCC"}));
  EXPECT_EQ(rules.deleteCharacter(), 3);
  EXPECT_EQ(drawnRows(rules.grid(), 2), trimmed({"..E.E", "BB..CC"}));
  EXPECT_EQ(rules.remaining(), 6);

  BoardRules oneRow(drawGrid({"EEEI"}));  // pictures 5, 5, 5, 9
  oneRow.deleteCharacter();
  EXPECT_EQ(drawnRows(oneRow.grid(), 1), trimmed({".EE."}));
  EXPECT_EQ(oneRow.remaining(), 2);
}

// ---- reshuffle -------------------------------------------------------------------------------

// Each tile gets its own picture, so that where every tile went can be read back.
BoardRules labelledBoard(int tiles) {
  BoardRules rules;
  // Steps of 3 spread the tiles and leave gaps between them. As 3 and 136 have no common factor,
  // no square is hit twice: tile 45 lands on 135, tile 46 on 138 - 136 = 2, and 136 tiles fill the
  // board.
  for (int i = 0; i < tiles; ++i)
    rules.setTile(TileGrid::innerSquare(i * 3 % TileGrid::InnerSquares), i + 1, CellState::Normal);
  return rules;
}

TEST(Shuffle, IsOneCycleThroughEveryTileAndLeavesEmptySquares) {
  for (int tiles : {2, 3, 7, 68, 136}) {
    for (unsigned seed : {1u, 99u, 123456u}) {
      BoardRules rules = labelledBoard(tiles);
      const std::vector<Square> before = rules.occupiedSquares();
      // Maps each id to its square before the reshuffle, which works only because no two tiles
      // share an id.
      std::map<int, Square> was;
      for (Square s : before) was[rules.id(s)] = s;
      BoardRules::Generator generator(seed);
      rules.shuffle(generator);
      ASSERT_EQ(rules.occupiedSquares(), before) << "empty squares stay put";
      // Follow the permutation from one square: a single cycle visits every tile once.
      std::map<std::pair<int, int>, std::pair<int, int>> next;  // old square -> new square
      for (Square s : before) {
        const Square from = was[rules.id(s)];
        // A tile that stays would be a cycle of length one, which a single cycle through two or
        // more tiles rules out.
        EXPECT_FALSE(from == s) << "tile " << rules.id(s) << " stayed";
        next[{from.row, from.column}] = {s.row, s.column};
      }
      std::pair<int, int> at{before[0].row, before[0].column};
      int length = 0;
      // The bound on the length ends the walk even if it never returns to its start. With 7 tiles,
      // a permutation split into cycles of 3 and 4 would come back too early and fail the check
      // below.
      do {
        at = next[at];
        ++length;
      } while (at != std::pair<int, int>{before[0].row, before[0].column} && length <= tiles);
      EXPECT_EQ(length, tiles) << tiles << " tiles, seed " << seed;
    }
  }
}

TEST(Shuffle, DrawsBothRotationsOfThreeTiles) {
  std::set<int> seen;
  std::mt19937 clock(7);  // seeds spread like clock readings
  // Tile 1 starts on the first occupied square. A single cycle through three tiles is one of two
  // rotations, which bring tile 2 or tile 3 there, so both have to turn up within the 40 draws and
  // tile 1 must not.
  for (int k = 0; k < 40; ++k) {
    BoardRules rules = labelledBoard(3);
    BoardRules::Generator generator(BoardRules::seedFromMicroseconds(clock()));
    rules.shuffle(generator);
    seen.insert(rules.id(rules.occupiedSquares()[0]));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST(Shuffle, SelectedStateMovesWithItsTile) {
  BoardRules rules(drawGrid({"aB"}));
  BoardRules::Generator generator(3);
  rules.shuffle(generator);
  // Two tiles can only swap, so the expected row does not depend on the seed.
  EXPECT_EQ(drawnRows(rules.grid(), 1), trimmed({"Ba"}));
}

// ---- count, ensure, hint ---------------------------------------------------------------------

const std::string kFull = "#################";

TEST(Count, CountsJoinablePairsAndAnswersOneForAnEmptyBoard) {
  // An empty board answers 1, so a count of 0 means that tiles are left and no two of them can be
  // joined.
  EXPECT_EQ(BoardRules().count(), 1);
  // Three tiles that can all reach each other make three pairs: pairs are counted, not tiles.
  EXPECT_EQ(BoardRules(drawGrid({"AA.A"})).count(), 3);
  // The two A tiles have blockers on all four sides, and no two blockers form a pair, so nothing
  // on the full board joins.
  EXPECT_EQ(BoardRules(drawGrid({kFull, kFull, kFull, "#####A#A#########", kFull, kFull, kFull, kFull})).count(), 0);

  BoardRules::PairLog log;
  BoardRules rules(drawGrid({"B.B", "AA.A"}));
  // Three pairs of A and one of B. The pairs are logged in row-major order of their first square,
  // so the B pair from row 2 comes last.
  EXPECT_EQ(rules.count(&log), 4);
  ASSERT_EQ(log.size, 4);
  EXPECT_EQ(log.pairs[0].first, (Square{1, 1}));
  EXPECT_EQ(log.pairs[0].second, (Square{1, 2}));
  EXPECT_EQ(log.pairs[3].first, (Square{2, 1}));
  EXPECT_EQ(log.pairs[3].second, (Square{2, 3}));
}

TEST(Ensure, LeavesABoardWithAJoinablePairOrNoTile) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    // A remainder of 0 is a valid end: ensure may clear the whole board if nothing on it can be
    // paired.
    int remainingAfter;
  };
  const std::vector<Case> cases = {
      // Two enclosed tiles of one picture: the blockers are odd and go, the pair stays.
      {"EnclosedPair", {kFull, kFull, kFull, "#####A#A#########", kFull, kFull, kFull, kFull}, 2},
      // Nothing pairs up at all: every tile goes.
      {"OnlyOddTiles", {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull}, 0},
      // Already solvable: nothing changes.
      {"Solvable", {"A.#.A", "B..B"}, 5},
  };
  for (const Case& c : cases) {
    BoardRules rules(drawGrid(c.lines));
    const TileGrid before = rules.grid();
    BoardRules::Generator generator(42);
    // The result is the number of rounds it took; 0 means that the first count already found a
    // pair.
    const int rounds = rules.ensure(generator);
    EXPECT_EQ(rules.remaining(), c.remainingAfter) << c.name;
    // Counts the occupied squares again to show that the remaining counter was kept in step while
    // tiles were removed.
    EXPECT_EQ(occupiedCount(rules.grid()), c.remainingAfter) << c.name;
    EXPECT_TRUE(rules.remaining() == 0 || rules.count() > 0) << c.name;
    if (std::string(c.name) == "Solvable") {
      EXPECT_EQ(rounds, 0);
      // The lone blocker is an odd tile and still stays: odd tiles are dropped only when no pair
      // can be joined.
      EXPECT_EQ(rules.grid(), before);
    } else {
      EXPECT_GE(rounds, 1) << c.name;
    }
  }
}

TEST(Hint, AnswersTheFirstPairInRowMajorOrder) {
  // Row 1 holds A at 1 and 17 (joinable below) and row 2 holds B B side by side; the first
  // square of the first pair comes first in row-major order.
  BoardRules rules(drawGrid({".BB", "A#..............A"}));
  const auto pair = rules.hint();
  ASSERT_TRUE(pair.has_value());
  // The B pair lies closer together, but its first square is in row 2. The order of the squares
  // decides, not the length of the line.
  EXPECT_EQ(pair->first, (Square{1, 1}));
  EXPECT_EQ(pair->second, (Square{1, 17}));

  // With the first A unable to join anything, the second square decides the order.
  BoardRules second(drawGrid({"C.....C", "##A#A#", "A####"}));
  const auto next = second.hint();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->first, (Square{2, 3}));
  EXPECT_EQ(next->second, (Square{2, 5}));

  // No pair gives an empty result. That includes the board without tiles, where count() answers 1,
  // so a positive count alone does not promise a hint.
  EXPECT_FALSE(BoardRules(drawGrid({kFull, kFull, kFull, "#####A#A#########", kFull, kFull, kFull, kFull})).hint());
  EXPECT_FALSE(BoardRules().hint());
}

// ---- one-picture clear -----------------------------------------------------------------------

TEST(OnePictureClear, RandomIdPicksAnOccupiedSquareByIndex) {
  BoardRules rules(drawGrid({"..C", "A.B"}));
  // The occupied squares in row-major order hold A, B and C, so the indexes 0 to 2 give the ids 1
  // to 3. Larger numbers wrap round: 4 modulo 3 is 1, which is B again.
  EXPECT_EQ(rules.randomId(0), 1);
  EXPECT_EQ(rules.randomId(1), 2);
  EXPECT_EQ(rules.randomId(2), 3);
  EXPECT_EQ(rules.randomId(4), 2);

  BoardRules single(drawGrid({"....D"}));
  EXPECT_EQ(single.randomId(12345), 4);

  BoardRules empty(drawGrid({"A"}));
  // Changing only the state leaves the id in place, and that id is what the next line reads back.
  empty.setState({1, 1}, CellState::Empty);
  EXPECT_EQ(empty.randomId(7), 1) << "no tile: the id of square (1, 1)";
}

TEST(OnePictureClear, RemovesThePictureWhereverItsTilesAre) {
  BoardRules rules(drawGrid({"A.B.A", "BaA.B"}));
  // The four tiles include the selected one in row 1, so a selection does not shield a tile from
  // the clear. The three B tiles stay although their number is odd.
  EXPECT_EQ(rules.removePicture(1), 4);
  EXPECT_EQ(drawnRows(rules.grid(), 2), trimmed({"..B", "B...B"}));
  EXPECT_EQ(rules.remaining(), 3);
  // A second call finds nothing and answers 0, which lets a caller tell a clear that came too
  // late.
  EXPECT_EQ(rules.removePicture(1), 0);
}

TEST(Match, AppliesOnlyToTwoDistinctOccupiedSquares) {
  BoardRules rules(drawGrid({"AA.B"}));
  // Refused in turn are a square paired with itself, an empty partner and a square on the ring.
  // The remaining count of 3 shows that none of them changed the board.
  EXPECT_FALSE(rules.applyMatch({1, 1}, {1, 1}));
  EXPECT_FALSE(rules.applyMatch({1, 1}, {1, 3}));
  EXPECT_FALSE(rules.applyMatch({0, 1}, {1, 1}));
  EXPECT_EQ(rules.remaining(), 3);
  EXPECT_TRUE(rules.applyMatch({1, 1}, {1, 2}));
  EXPECT_EQ(rules.remaining(), 1);
  EXPECT_EQ(rules.id({1, 1}), 1) << "an emptied square keeps its picture";
}

TEST(Match, DropSelectionPutsEverySelectedTileBackToNormal) {
  BoardRules rules(drawGrid({"aB", "c"}));
  // The result counts the tiles put back, here a and c; the unselected B is not included.
  EXPECT_EQ(rules.dropSelection(), 2);
  EXPECT_EQ(drawnRows(rules.grid(), 2), trimmed({"AB", "C"}));
}

}  // namespace
