#include "board/PathIndex.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

// A candidate [a, p, q, b] with consecutive duplicates removed.
GridPath withoutRepeats(Square a, Square p, Square q, Square b) {
  GridPath path;
  for (Square s : {a, p, q, b})
    if (path.size == 0 || !(path.squares[path.size - 1] == s)) path.squares[path.size++] = s;
  return path;
}

}  // namespace

void PathIndex::rebuild(const TileGrid& grid) {
  rows_.fill(0);
  columns_.fill(0);
  for (int r = TileGrid::FirstRow; r <= TileGrid::LastRow; ++r)
    for (int c = TileGrid::FirstColumn; c <= TileGrid::LastColumn; ++c) {
      const std::uint32_t occupied = grid.states[TileGrid::index({r, c})] != CellState::Empty;
      rows_[r] |= occupied << c;
      columns_[c] |= occupied << r;
    }
}

bool PathIndex::isPath(const GridPath& path) const {
  if (path.size < 2) return false;
  // The straight runs together hold exactly a and b once each: with a taken out of the first
  // run and b out of the last, no run may hold an occupied square (a corner ends two runs, so
  // an occupied corner shows in both).
  const Square a = path.squares[0];
  const Square b = path.squares[path.size - 1];
  std::uint32_t blocked = 0;
  for (int i = 1; i < path.size; ++i) {
    const Square from = path.squares[i - 1];
    const Square to = path.squares[i];
    const bool alongRow = from.row == to.row;
    std::uint32_t run = alongRow
                            ? rows_[from.row] & bits(std::min(from.column, to.column), std::max(from.column, to.column))
                            : columns_[from.column] & bits(std::min(from.row, to.row), std::max(from.row, to.row));
    if (i == 1) run &= ~(1u << (alongRow ? a.column : a.row));
    if (i == path.size - 1) run &= ~(1u << (alongRow ? b.column : b.row));
    blocked |= run;
  }
  return blocked == 0;
}

GridPath PathIndex::find(Square a, Square b) const {
  // The first valid candidate, replaced only by a strictly shorter one: the shortest, and the
  // earliest of equal ones. A candidate's length does not depend on the board, so a candidate
  // that could not replace the kept one is not checked at all.
  GridPath best;
  auto consider = [&](Square p, Square q, int length) {
    if (!best.empty() && length >= best.length) return;
    GridPath path = withoutRepeats(a, p, q, b);
    if (!isPath(path)) return;
    path.length = length;
    best = path;
  };
  const int across = std::abs(a.column - b.column);
  for (int r = 0; r < TileGrid::Rows; ++r)
    consider({r, a.column}, {r, b.column}, std::abs(a.row - r) + across + std::abs(r - b.row));
  const int upDown = std::abs(a.row - b.row);
  for (int c = 0; c < TileGrid::Columns; ++c)
    consider({a.row, c}, {b.row, c}, std::abs(a.column - c) + upDown + std::abs(c - b.column));
  return best;
}
