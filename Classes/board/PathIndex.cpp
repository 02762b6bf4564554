#include "board/PathIndex.hpp"

#include <algorithm>
#include <cstdlib>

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

int PathIndex::segment(Square p, Square q) const {
    if (p.row == q.row) return rowRun(p.row, std::min(p.column, q.column), std::max(p.column, q.column));
    return columnRun(p.column, std::min(p.row, q.row), std::max(p.row, q.row));
}

void PathIndex::tryCandidate(Square a, Square p, Square q, Square b, GridPath& best) const {
    GridPath path;
    for (Square s : {a, p, q, b})
        if (path.size == 0 || !(path.squares[path.size - 1] == s)) path.squares[path.size++] = s;
    if (path.size < 2) return;
    int occupied = 0;
    for (int i = 1; i < path.size; ++i) {
        occupied += segment(path.squares[i - 1], path.squares[i]);
        path.length += std::abs(path.squares[i].row - path.squares[i - 1].row) +
                       std::abs(path.squares[i].column - path.squares[i - 1].column);
    }
    if (occupied != 2) return;
    if (best.empty() || path.length < best.length) best = path;
}

GridPath PathIndex::find(Square a, Square b) const {
    GridPath best;
    for (int r = 0; r < TileGrid::Rows; ++r) tryCandidate(a, {r, a.column}, {r, b.column}, b, best);
    for (int c = 0; c < TileGrid::Columns; ++c) tryCandidate(a, {a.row, c}, {b.row, c}, b, best);
    return best;
}
