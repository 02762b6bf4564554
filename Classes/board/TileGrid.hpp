#pragma once

#include "board/CellState.hpp"
#include "board/Square.hpp"

#include <array>

// The plain grid of the board: 10 rows by 19 columns of picture ids and states. Only the inner
// 8 by 17 squares (rows 1..8, columns 1..17) ever hold tiles; the ring around them stays empty
// and is the corridor that joining paths may use. An emptied square keeps the id it last had.
struct TileGrid {
  static constexpr int Rows = 10;
  static constexpr int Columns = 19;
  static constexpr int Squares = Rows * Columns;
  static constexpr int FirstRow = 1;
  static constexpr int LastRow = 8;
  static constexpr int FirstColumn = 1;
  static constexpr int LastColumn = 17;
  static constexpr int InnerRows = LastRow - FirstRow + 1;
  static constexpr int InnerColumns = LastColumn - FirstColumn + 1;
  static constexpr int InnerSquares = InnerRows * InnerColumns;  // 136
  static constexpr int NoId = -1;

  std::array<int, Squares> ids;
  std::array<CellState, Squares> states;

  TileGrid() {
    ids.fill(NoId);
    states.fill(CellState::Empty);
  }

  static constexpr int index(Square s) { return s.row * Columns + s.column; }
  static constexpr Square square(int index) { return {index / Columns, index % Columns}; }
  static constexpr bool isInner(Square s) {
    return s.row >= FirstRow && s.row <= LastRow && s.column >= FirstColumn && s.column <= LastColumn;
  }
  static constexpr bool isOnGrid(Square s) { return s.row >= 0 && s.row < Rows && s.column >= 0 && s.column < Columns; }
  // The i-th inner square in row-major order (row 1 columns 1..17, then row 2, ...).
  static constexpr Square innerSquare(int i) { return {FirstRow + i / InnerColumns, FirstColumn + i % InnerColumns}; }

  int id(Square s) const { return ids[index(s)]; }
  CellState state(Square s) const { return states[index(s)]; }
  bool occupied(Square s) const { return states[index(s)] != CellState::Empty; }

  friend bool operator==(const TileGrid&, const TileGrid&) = default;
};
