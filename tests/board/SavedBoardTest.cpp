// The saved-board string: what is written, and which strings are taken back.

#include "GridPicture.hpp"

#include "board/BoardRules.hpp"
#include "board/SavedBoard.hpp"

#include <gtest/gtest.h>

using board_test::drawGrid;

namespace {

// The ids that count as a picture here, 1 to 34. The tests below refuse 35 on a tile but accept
// -1, 0 and 77 on empty squares, so the limit binds tiles alone.
bool anyPicture(int id) { return id >= 1 && id <= 34; }

// The comma goes before each entry but the first, so n entries hold n - 1 commas: entries(2,
// "5_1") gives "5_1,5_1".
std::string entries(int n, const std::string& entry) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "," : "") + entry;
  return text;
}

TEST(SavedBoard, WritesEveryInnerSquareRowMajorWithItsLastId) {
  BoardRules rules(drawGrid({"C", "LgG"}));
  // Emptied with id 12, this square must come out as 12_0, while the undrawn ones carry the 999 of
  // drawGrid.
  rules.setTile({1, 4}, 12, CellState::Empty);
  const std::string text = SavedBoard::encode(rules.grid());
  // Searching backwards from position 0 can match only there, which makes this a prefix test. The
  // second entry is the selected 'g', written with flag 1 like a normal tile.
  EXPECT_EQ(text.rfind("12_1,7_1,7_1,12_0,999_0,", 0), 0u) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 135);
  EXPECT_NE(text.back(), ',');
  std::vector<std::string> items;
  // The bound is <= so that text ending in a comma would yield a last, empty item; without a
  // further comma, the next start is size + 1 and the loop ends.
  for (std::size_t at = 0, comma; at <= text.size(); at = comma + 1) {
    comma = text.find(',', at);
    if (comma == std::string::npos) comma = text.size();
    items.push_back(text.substr(at, comma - at));
  }
  ASSERT_EQ(items.size(), 136u);
  EXPECT_EQ(items[17], "3_1") << "row 2 starts after the 17 squares of row 1";
  EXPECT_EQ(items[135], "999_0");
}

TEST(SavedBoard, RoundTripKeepsIdsEmptiesAndFlagsAndRestoresSelectionAsNormal) {
  BoardRules rules;
  BoardRules::Generator generator(2024);
  rules.deal({}, generator);
  rules.applyMatch(rules.occupiedSquares()[0], rules.occupiedSquares()[1]);
  rules.rearrange(5);
  const Square picked = rules.occupiedSquares()[7];
  rules.setState(picked, CellState::Selected);

  const auto restored = SavedBoard::decode(SavedBoard::encode(rules.grid()), anyPicture);
  ASSERT_TRUE(restored.has_value());
  BoardRules back(*restored);
  EXPECT_EQ(back.remaining(), rules.remaining());
  EXPECT_EQ(back.state(picked), CellState::Normal);
  // The string does not keep selection, so the grids can be equal only once the picked tile is
  // normal here too.
  rules.dropSelection();
  EXPECT_EQ(back.grid(), rules.grid());
}

TEST(SavedBoard, RefusesStringsThatAreNotAWholeBoard) {
  const std::string good = entries(136, "5_1");
  ASSERT_TRUE(SavedBoard::decode(good, anyPicture));
  // One entry, these 134 and a last ",5_1" make 136, so those cases can fail only by their first
  // entry, not by the count.
  const std::string tail = "," + entries(134, "5_1");
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"135 entries", entries(135, "5_1")},
      {"137 entries", entries(137, "5_1")},
      {"trailing comma", good + ","},
      {"empty text", ""},
      {"entry without flag", "5" + tail + ",5_1"},
      {"entry with an empty id", "_1" + tail + ",5_1"},
      {"non-numeric id", "x_1" + tail + ",5_1"},
      {"id with a sign", "+5_1" + tail + ",5_1"},
      {"id with blanks", " 5_1" + tail + ",5_1"},
      {"flag 2", "5_2" + tail + ",5_1"},
      {"flag of two digits", "5_10" + tail + ",5_1"},
      {"tile with id 0", "0_1" + tail + ",5_1"},
      {"tile without a picture frame", "35_1" + tail + ",5_1"},
      {"id out of range", "99999999999_0" + tail + ",5_1"},
      {"no tile at all", entries(136, "5_0")},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(SavedBoard::decode(c.text, anyPicture, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

TEST(SavedBoard, EmptySquaresMayHoldAnyIdTheyLastHad) {
  // Three empty squares and 133 tiles fill the 136 entries, hence the 133 remaining below.
  const auto grid = SavedBoard::decode("-1_0,0_0,77_0," + entries(133, "5_1"), anyPicture);
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->id({1, 1}), -1);
  EXPECT_EQ(grid->id({1, 3}), 77);
  EXPECT_FALSE(grid->occupied({1, 3}));
  EXPECT_EQ(BoardRules(*grid).remaining(), 133);
}

}  // namespace
