#pragma once

// Boards drawn as text for the board tests. Lines run from the top down and the last line is
// row 1; a line shorter than 17 characters is padded with empty squares. '.' is an empty square,
// 'A'..'Z' a normal tile of picture 1..26, 'a'..'z' a selected tile of picture 1..26, and '#' a
// blocker: a tile whose picture (1000 and up) no other tile shares.

#include "board/TileGrid.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace board_test {

inline TileGrid drawGrid(const std::vector<std::string>& lines) {
  if (lines.size() > TileGrid::InnerRows) throw std::invalid_argument("more than 8 lines");
  TileGrid grid;
  int blocker = 1000;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(lines.size() - i);
    const std::string& line = lines[i];
    if (line.size() > TileGrid::InnerColumns) throw std::invalid_argument("line longer than 17: " + line);
    for (int c = 1; c <= TileGrid::InnerColumns; ++c) {
      const int at = TileGrid::index({row, c});
      grid.ids[at] = 999;  // what an emptied square keeps: any picture
      grid.states[at] = CellState::Empty;
      const char ch = c <= static_cast<int>(line.size()) ? line[c - 1] : '.';
      if (ch == '.') continue;
      if (ch == '#') {
        grid.ids[at] = blocker++;
        grid.states[at] = CellState::Normal;
      } else if (ch >= 'A' && ch <= 'Z') {
        grid.ids[at] = ch - 'A' + 1;
        grid.states[at] = CellState::Normal;
      } else if (ch >= 'a' && ch <= 'z') {
        grid.ids[at] = ch - 'a' + 1;
        grid.states[at] = CellState::Selected;
      } else {
        throw std::invalid_argument(std::string("unknown square ") + ch);
      }
    }
  }
  for (int row = static_cast<int>(lines.size()) + 1; row <= TileGrid::LastRow; ++row)
    for (int c = 1; c <= TileGrid::InnerColumns; ++c) grid.ids[TileGrid::index({row, c})] = 999;
  return grid;
}

// The lowest `rows` rows of a grid in the notation above (trailing empty squares trimmed).
inline std::vector<std::string> drawnRows(const TileGrid& grid, int rows) {
  std::vector<std::string> lines;
  for (int row = rows; row >= 1; --row) {
    std::string line;
    for (int c = 1; c <= TileGrid::InnerColumns; ++c) {
      const int id = grid.id({row, c});
      switch (grid.state({row, c})) {
        case CellState::Empty: line += '.'; break;
        case CellState::Normal: line += id >= 1000 ? '#' : static_cast<char>('A' + id - 1); break;
        case CellState::Selected: line += static_cast<char>('a' + id - 1); break;
      }
    }
    line.erase(line.find_last_not_of('.') + 1);
    lines.push_back(line);
  }
  return lines;
}

// Trims the trailing empty squares of expected lines, so that tables may pad them for reading.
inline std::vector<std::string> trimmed(std::vector<std::string> lines) {
  for (std::string& line : lines) line.erase(line.find_last_not_of('.') + 1);
  return lines;
}

}  // namespace board_test
