/*
 * Turns a list of points into timed line pieces. Length and speed factor are fixed at
 * construction, and each frame is derived from the elapsed time alone.
 */
#include "board/MatchLine.hpp"

#include "board/TileGrid.hpp"

#include <algorithm>
#include <cmath>

engine::Vec2 MatchLine::pointFor(engine::Vec2 centre, int row) {
  if (row >= TileGrid::Rows - 1) centre.y -= BorderInset;
  if (row <= 0) centre.y += BorderInset;
  return centre;
}

MatchLine::MatchLine(std::vector<engine::Vec2> points) : points_(std::move(points)) {
  for (std::size_t i = 1; i < points_.size(); ++i) length_ += points_[i - 1].distance(points_[i]);
  // Short lines grow faster: length 75 gives 0.5, so 0.15 s; from 300 upward the factor stays 1.
  const float root = std::sqrt(length_ / 300.0f);
  factor_ = std::isnan(root) ? 1.0f : std::min(root, 1.0f);
}

std::vector<MatchLine::Piece> MatchLine::pieces(float elapsed) const {
  std::vector<Piece> drawn;
  const float grow = growTime();
  // A zero length makes `grow` 0, and this returns before dividing by it.
  if (!(elapsed < grow) || points_.size() < 2) return drawn;
  // For length 300, each end has drawn 100 after 0.15 s.
  const float reach = (elapsed / grow) * length_ / 1.5f;

  // Walks from `from` toward `to` over the segments, stopping part-way into the first segment
  // longer than what is left to draw.
  auto growAlong = [&](int from, int to, int step) {
    float left = reach;
    for (int i = from; i != to; i += step) {
      const engine::Vec2 p = points_[i];
      const engine::Vec2 q = points_[i + step];
      const float h = p.distance(q);
      if (h > left) {
        drawn.emplace_back(p, p + (q - p) * (left / h));
        return;
      }
      drawn.emplace_back(p, q);
      left -= h;
    }
  };
  const int last = static_cast<int>(points_.size()) - 1;
  growAlong(0, last, +1);
  growAlong(last, 0, -1);
  return drawn;
}
