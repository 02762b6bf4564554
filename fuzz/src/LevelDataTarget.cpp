/*
 * Loads the input as a level file into a LevelData of its own and asks it for boards 1 to 10,
 * checking the size and time of those that are not empty.
 */
#include <fuzz/Environment.hpp>
#include <fuzz/OracleFailure.hpp>

#include "data/LevelData.hpp"

#include <cmath>

#include "Runs.hpp"

namespace fuzz {

// Oracle: every template handed out fits the bounds its reader promises.
void runLevelData(std::string_view input) {
  LevelData levels;
  levels.initialize(Environment::get().writeFile("leveldata.json", input));
  for (int n = 1; n <= 10; ++n) {
    const std::vector<int> pictures = levels.createBoard(n);
    if (pictures.empty()) continue;
    expect(static_cast<long>(pictures.size()) <= LevelData::MaxTiles, "a template holds at most MaxTiles tiles");
    // Infinity is above 0 too, hence the separate test.
    expect(std::isfinite(levels.getTime()) && levels.getTime() > 0, "a template's time is a positive number");
  }
}

}  // namespace fuzz
