#pragma once

#include "board/Square.hpp"

#include <array>

// A joining path between two tiles: 2, 3 or 4 squares (one to three straight segments), from the
// first tile to the second. An empty path (size 0) means that the tiles cannot be joined.
struct GridPath {
  std::array<Square, 4> squares{};
  int size = 0;
  // Sum over consecutive squares of |row difference| + |column difference|.
  int length = 0;

  bool empty() const { return size == 0; }
  const Square* begin() const { return squares.data(); }
  const Square* end() const { return squares.data() + size; }
  Square operator[](int i) const { return squares[i]; }

  friend bool operator==(const GridPath& a, const GridPath& b) {
    if (a.size != b.size || a.length != b.length) return false;
    for (int i = 0; i < a.size; ++i)
      if (!(a.squares[i] == b.squares[i])) return false;
    return true;
  }
};
