#pragma once

// A square of the board's grid: row 0 at the bottom, column 0 at the left.
struct Square {
  int row = 0;
  int column = 0;

  friend constexpr bool operator==(Square, Square) = default;
};
