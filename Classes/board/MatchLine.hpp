#pragma once

#include <engine/Vec2.hpp>

#include <utility>
#include <vector>

// The geometry and timing of the line drawn for a match: a polyline through the centres of the
// path's squares that grows from both ends at once. With L its length and F = min(sqrt(L/300), 1)
// (1 when that is not a number), it grows for T = 0.3 F seconds, the two ends meeting at 3/4 T;
// once T is reached nothing is drawn, and the match is over once the elapsed time exceeds
// T + 0.2 s.
class MatchLine {
 public:
  using Piece = std::pair<engine::Vec2, engine::Vec2>;

  // Points on the border rows are drawn this far inside the board.
  static constexpr float BorderInset = 12.0f;
  static constexpr float HoldTime = 0.2f;

  // The point drawn for a square of `row` whose centre is `centre`.
  static engine::Vec2 pointFor(engine::Vec2 centre, int row);

  explicit MatchLine(std::vector<engine::Vec2> points);

  const std::vector<engine::Vec2>& points() const { return points_; }
  float length() const { return length_; }
  float factor() const { return factor_; }
  float growTime() const { return 0.3f * factor_; }
  bool isFinished(float elapsed) const { return elapsed > growTime() + HoldTime; }

  // The pieces to draw `elapsed` seconds after the start: the part grown from the first point,
  // then the part grown from the last one. None once the line has stopped growing.
  std::vector<Piece> pieces(float elapsed) const;

 private:
  std::vector<engine::Vec2> points_;
  float length_ = 0.0f;
  float factor_ = 1.0f;
};
