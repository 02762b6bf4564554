#pragma once

#include "board/GridPath.hpp"
#include "board/Square.hpp"
#include "board/TileGrid.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// The occupancy of a grid as bit masks, one per row and one per column, which makes the path
// rule cheap to evaluate: the occupied squares of a straight run are one masked word, and the run
// of empty squares around a tile is the distance to the nearest set bit.
//
// The path rule: a candidate path [a, corner, corner, b] (consecutive duplicates removed) joins a
// and b exactly when its straight runs together hold two occupied squares, a and b once each.
// The candidates are tried rows first (for r = 0..9: [a, (r, col a), (r, col b), b]) and then
// columns (for c = 0..18: [a, (row a, c), (row b, c), b]); the shortest valid one wins and ties
// keep the earlier candidate.
//
// The index only looks at occupancy; comparing pictures is the caller's job. Both ends must be
// occupied and distinct.
class PathIndex {
 public:
  void rebuild(const TileGrid& grid);

  // The path that the candidate order chooses, or the empty path.
  GridPath find(Square a, Square b) const;

  // Whether any candidate joins a and b: the same answer as !find(a, b).empty(), found without
  // trying the candidates that the empty runs around a and b already exclude.
  bool joinable(Square a, Square b) const;

 private:
  // Bits from..to (inclusive, from <= to <= 30).
  static constexpr std::uint32_t bits(int from, int to) { return ((2u << to) - 1) & ~((1u << from) - 1); }

  // Lowest and highest row reachable from s through empty squares of its column (its own row
  // included); likewise the columns reachable along its row.
  int down(Square s) const { return reachBelow(columns_[s.column], s.row); }
  int up(Square s) const { return reachAbove(columns_[s.column], s.row, TileGrid::Rows); }
  int left(Square s) const { return reachBelow(rows_[s.row], s.column); }
  int right(Square s) const { return reachAbove(rows_[s.row], s.column, TileGrid::Columns); }
  static int reachBelow(std::uint32_t line, int at) {
    const std::uint32_t below = line & ((1u << at) - 1);
    return below ? 32 - std::countl_zero(below) : 0;
  }
  static int reachAbove(std::uint32_t line, int at, int size) {
    const std::uint32_t above = line & ~((2u << at) - 1);
    return above ? std::countr_zero(above) - 1 : size - 1;
  }

  // Whether a candidate (repeats removed) joins its two ends.
  bool isPath(const GridPath& path) const;
  // Whether one of the crossing lines lo..hi is empty over `between`; the line of a tile (aLine,
  // bLine) may hold that tile (at aBit, bBit along it).
  template <std::size_t N>
  static bool anyClearLine(const std::array<std::uint32_t, N>& lines, int lo, int hi, std::uint32_t between, int aLine,
                           int aBit, int bLine, int bBit);

  std::array<std::uint32_t, TileGrid::Rows> rows_{};        // bit c: square (r, c) occupied
  std::array<std::uint32_t, TileGrid::Columns> columns_{};  // bit r: square (r, c) occupied
};

inline bool PathIndex::joinable(Square a, Square b) const {
  // Row candidates with the tiles in different columns: both vertical legs must stay inside the
  // empty runs of a and b, and the crossing row must be empty between the two columns, apart
  // from a or b themselves when the crossing row is their own. (Tiles in one column are joined,
  // if at all, straight along it: that is the column candidate through their own column.)
  if (a.column != b.column &&
      anyClearLine(rows_, std::max(down(a), down(b)), std::min(up(a), up(b)),
                   bits(std::min(a.column, b.column), std::max(a.column, b.column)), a.row, a.column, b.row, b.column))
    return true;
  // Column candidates: the same rule turned by a quarter.
  return a.row != b.row &&
         anyClearLine(columns_, std::max(left(a), left(b)), std::min(right(a), right(b)),
                      bits(std::min(a.row, b.row), std::max(a.row, b.row)), a.column, a.row, b.column, b.row);
}

template <std::size_t N>
bool PathIndex::anyClearLine(const std::array<std::uint32_t, N>& lines, int lo, int hi, std::uint32_t between,
                             int aLine, int aBit, int bLine, int bBit) {
  for (int line = lo; line <= hi; ++line) {
    std::uint32_t blocked = lines[line] & between;
    if (line == aLine) blocked &= ~(1u << aBit);
    if (line == bLine) blocked &= ~(1u << bBit);
    if (!blocked) return true;
  }
  return false;
}
