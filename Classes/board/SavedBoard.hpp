#pragma once

#include "board/TileGrid.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The saved-board string of "gamedata.json": 136 entries separated by ",", one per inner square
// in row-major order, each "<id>_<flag>" with the square's id in decimal and flag 1 for a tile
// (normal or selected) or 0 for an empty square (which keeps the id it last had).
class SavedBoard {
 public:
  static std::string encode(const TileGrid& grid);

  // Reads a string back. It is checked as a whole before anything is taken from it: exactly 136
  // entries, each a decimal id, "_" and 0 or 1; a tile's id is 1 or more and `hasPicture`
  // accepts it; at least one tile. Tiles come back as normal. On a failure the answer is empty
  // and `error` (when given) says why.
  static std::optional<TileGrid> decode(std::string_view text, const std::function<bool(int)>& hasPicture,
                                        std::string* error = nullptr);
};
