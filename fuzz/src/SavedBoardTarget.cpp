#include <fuzz/OracleFailure.hpp>

#include "board/SavedBoard.hpp"

#include "Runs.hpp"

namespace fuzz {

// Oracle: a board that reads writes a string that reads back to the same board.
void runSavedBoard(std::string_view input) {
  const auto hasPicture = [](int id) { return id >= 1 && id <= 34; };
  const auto grid = SavedBoard::decode(input, hasPicture);
  if (!grid) return;
  const std::string text = SavedBoard::encode(*grid);
  const auto again = SavedBoard::decode(text, hasPicture);
  expect(again.has_value(), "a written board reads back");
  expect(SavedBoard::encode(*again) == text, "a written board reads back unchanged");
}

}  // namespace fuzz
