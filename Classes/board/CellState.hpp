#pragma once

// What a square of the board holds. Stored as an int by the square; the values are part of the
// board's behaviour (0 empty, 1 normal, 2 selected).
enum class CellState : int {
  Empty = 0,
  Normal = 1,
  Selected = 2,
};
