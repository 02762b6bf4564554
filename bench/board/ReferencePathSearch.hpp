#pragma once

// The path search and the pair count transcribed literally from the written rule, kept as the
// reference that the board's own search is measured and checked against. It is deliberately
// naive: every candidate is a fresh list, duplicates are erased in place, and the occupied
// squares of every segment are counted one by one.

#include "board/Square.hpp"
#include "board/TileGrid.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace reference {

class ReferencePathSearch {
 public:
  explicit ReferencePathSearch(const TileGrid& grid) : grid_(grid) {}

  // Board::find (a, b): a then b.
  std::vector<Square> find(Square a, Square b) const {
    // 1. Different pictures: no path.
    if (grid_.id(a) != grid_.id(b)) return {};
    // 2. The candidates, rows first, then columns.
    std::vector<std::vector<Square>> candidates;
    for (int r = 0; r <= 9; ++r) candidates.push_back({a, {r, a.column}, {r, b.column}, b});
    for (int c = 0; c <= 18; ++c) candidates.push_back({a, {a.row, c}, {b.row, c}, b});
    std::vector<Square> kept;
    int keptLength = 0;
    for (std::vector<Square>& candidate : candidates) {
      // 3.1 Remove every square that equals the square just before it.
      for (std::size_t i = 1; i < candidate.size();) {
        if (candidate[i] == candidate[i - 1]) candidate.erase(candidate.begin() + static_cast<long>(i));
        else ++i;
      }
      // 3.2 Fewer than 2 squares: not a path.
      if (candidate.size() < 2) continue;
      // 3.3 Occupied squares in the rectangle spanned by each consecutive pair, summed.
      int total = 0;
      for (std::size_t i = 1; i < candidate.size(); ++i) {
        const Square p = candidate[i - 1];
        const Square q = candidate[i];
        for (int r = std::min(p.row, q.row); r <= std::max(p.row, q.row); ++r)
          for (int c = std::min(p.column, q.column); c <= std::max(p.column, q.column); ++c)
            if (grid_.state({r, c}) != CellState::Empty) ++total;
      }
      // 3.4 A path exactly when the total is 2.
      if (total != 2) continue;
      int length = 0;
      for (std::size_t i = 1; i < candidate.size(); ++i)
        length +=
            std::abs(candidate[i].row - candidate[i - 1].row) + std::abs(candidate[i].column - candidate[i - 1].column);
      // 4. Keep the first path; replace it only by a strictly shorter one.
      if (kept.empty() || length < keptLength) {
        kept = candidate;
        keptLength = length;
      }
    }
    return kept;
  }

  // The occupied inner squares in row-major order.
  std::vector<Square> occupiedList() const {
    std::vector<Square> list;
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 17; ++c)
        if (grid_.state({r, c}) != CellState::Empty) list.push_back({r, c});
    return list;
  }

  // Board::count: 1 on an empty board, else the number of pairs j < k with a path; the first
  // `Logged` of them (the pairs the count logs) go to `first` when it is given.
  static constexpr std::size_t Logged = 10;
  int count(std::vector<std::pair<Square, Square>>* first = nullptr) const {
    const std::vector<Square> list = occupiedList();
    if (first) first->clear();
    if (list.empty()) return 1;
    int pairs = 0;
    for (std::size_t j = 0; j < list.size(); ++j)
      for (std::size_t k = j + 1; k < list.size(); ++k)
        if (!find(list[j], list[k]).empty()) {
          ++pairs;
          if (first && first->size() < Logged) first->emplace_back(list[j], list[k]);
        }
    return pairs;
  }

  // Board::find (): the first pair with a path, or none (both squares (-1, -1)).
  std::pair<Square, Square> firstPair() const {
    const std::vector<Square> list = occupiedList();
    for (std::size_t j = 0; j < list.size(); ++j)
      for (std::size_t k = j + 1; k < list.size(); ++k)
        if (!find(list[j], list[k]).empty()) return {list[j], list[k]};
    return {{-1, -1}, {-1, -1}};
  }

 private:
  const TileGrid& grid_;
};

}  // namespace reference
