/*
 * Writes the inner squares of a grid as text and reads them back. Both directions number the
 * squares with TileGrid::innerSquare, so entry i means the same square on each side. Decoding
 * fills a local grid and returns it only after the last check, so a rejected text yields no
 * partial board. The ring is not part of the text and stays as the TileGrid constructor made it.
 */
#include "board/SavedBoard.hpp"

#include <charconv>

std::string SavedBoard::encode(const TileGrid& grid) {
  std::string text;
  // Five characters are a two-digit id, the underscore, the flag and a comma; longer ids just let
  // the string grow.
  text.reserve(TileGrid::InnerSquares * 5);
  char buffer[16];
  for (int i = 0; i < TileGrid::InnerSquares; ++i) {
    const Square s = TileGrid::innerSquare(i);
    if (i > 0) text.push_back(',');
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, grid.id(s)).ptr;
    text.append(buffer, end);
    text.push_back('_');
    text.push_back(grid.occupied(s) ? '1' : '0');
  }
  return text;
}

std::optional<TileGrid> SavedBoard::decode(std::string_view text, const std::function<bool(int)>& hasPicture,
                                           std::string* error) {
  auto fail = [&](std::string why) -> std::optional<TileGrid> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  TileGrid grid;
  int entry = 0;
  int tiles = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    const std::string_view item =
        text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    // Checked before innerSquare(entry) is used, so a surplus entry cannot produce an index past
    // the inner squares.
    if (entry >= TileGrid::InnerSquares) return fail("more than 136 entries");
    const std::size_t bar = item.find('_');
    // The flag must be exactly one character: "12_1" has the underscore at 2 and size 4, so 2 + 2
    // matches, while "12_" and "12_10" do not. An empty text or a doubled comma gives an empty
    // item, which fails here too.
    if (bar == std::string_view::npos || bar == 0 || bar + 2 != item.size())
      return fail("entry " + std::to_string(entry) + " is not <id>_<flag>: " + std::string(item));
    int id = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + bar, id);
    // from_chars stops at the first character that is no digit, so "1x_1" parses as 1 and only the
    // end check rejects it; an id too large for int fails through ec.
    if (ec != std::errc() || end != item.data() + bar)
      return fail("entry " + std::to_string(entry) + " has no numeric id: " + std::string(item));
    const char flag = item[bar + 1];
    if (flag != '0' && flag != '1')
      return fail("entry " + std::to_string(entry) + " has a flag other than 0 or 1: " + std::string(item));
    // Only tiles have their id checked. An empty square may carry any number, including the NoId
    // of -1 that encode writes for a square that never held a tile.
    if (flag == '1') {
      if (id < 1 || !hasPicture(id))
        return fail("entry " + std::to_string(entry) + " holds a tile without a picture: " + std::string(item));
      ++tiles;
    }
    const int at = TileGrid::index(TileGrid::innerSquare(entry));
    grid.ids[at] = id;
    grid.states[at] = flag == '1' ? CellState::Normal : CellState::Empty;
    ++entry;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  if (entry != TileGrid::InnerSquares) return fail("only " + std::to_string(entry) + " entries");
  if (tiles == 0) return fail("no tile left");
  return grid;
}
