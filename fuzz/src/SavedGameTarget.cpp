#include <fuzz/OracleFailure.hpp>

#include "data/GameData.hpp"

#include "Runs.hpp"

namespace fuzz {

// Oracle: a saved game that loads saves a text that loads back to the same text.
void runSavedGame(std::string_view input) {
  GameData* data = GameData::createFromJson(std::string(input));
  if (!data) return;
  const std::string saved = data->toJSON();
  GameData* again = GameData::createFromJson(saved);
  expect(again != nullptr, "a saved game reads back");
  expect(again->toJSON() == saved, "a saved game reads back unchanged");
}

}  // namespace fuzz
