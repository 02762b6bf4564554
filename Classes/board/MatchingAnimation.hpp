#pragma once

#include "board/MatchLine.hpp"

#include <engine/Color4F.hpp>
#include <engine/DrawNode.hpp>

#include <vector>

class Cell;

// The line drawn for a match: a draw node on the board that grows along the path from both
// tiles (see MatchLine). The board drives it frame by frame and, once it is finished, applies
// it (both tiles leave) and removes it.
class MatchingAnimation : public engine::DrawNode {
 public:
  static constexpr float LineWidth = 2.0f;
  static constexpr float SegmentRadius = 1.5f;

  // `first` is the square released last, `second` the one picked before it; `path` runs from
  // first to second. Null for an empty path.
  static MatchingAnimation* create(Cell* first, Cell* second, const std::vector<Cell*>& path);

  // Advances by dt and redraws the grown part; once the line has grown, draws nothing and puts
  // both tiles back to their resting scales.
  void update(float dt) override;
  bool isFinished() const { return line_.isFinished(elapsed_); }
  // Both tiles leave the board (state 0) and their backgrounds take their resting scale.
  void apply() const;

  Cell* getFirst() const { return first_; }
  Cell* getSecond() const { return second_; }
  const MatchLine& getLine() const { return line_; }
  float getElapsed() const { return elapsed_; }
  const engine::Color4F& getColour() const { return colour_; }

 private:
  MatchingAnimation(Cell* first, Cell* second, MatchLine line)
      : first_(first), second_(second), line_(std::move(line)) {}
  bool init() override;

  Cell* first_;
  Cell* second_;
  MatchLine line_;
  engine::Color4F colour_;
  float elapsed_ = 0.0f;
};
