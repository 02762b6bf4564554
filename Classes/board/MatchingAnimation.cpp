/*
 * Draws a match's growing line and finally empties its two squares. Square centres become a
 * MatchLine at creation, update() adds time and redraws, and apply() changes the squares once the
 * owner sees isFinished().
 */
#include "board/MatchingAnimation.hpp"

#include "board/Cell.hpp"

#include <engine/Sprite.hpp>

#include <cstdlib>
#include <new>

namespace {

// A colour component from the platform's random function: rand() / 2^31, in [0, 1).
float randomComponent() { return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f); }

}  // namespace

MatchingAnimation* MatchingAnimation::create(Cell* first, Cell* second, const std::vector<Cell*>& path) {
  if (!first || !second || path.empty()) return nullptr;
  std::vector<engine::Vec2> points;
  for (Cell* cell : path) points.push_back(MatchLine::pointFor(cell->getPosition(), cell->getRow()));
  auto* line = new (std::nothrow) MatchingAnimation(first, second, MatchLine(std::move(points)));
  if (line && line->init()) {
    line->autorelease();
    return line;
  }
  delete line;
  return nullptr;
}

bool MatchingAnimation::init() {
  if (!initWithLineWidth(LineWidth)) return false;
  colour_.r = randomComponent();
  colour_.g = randomComponent();
  colour_.b = randomComponent();
  colour_.a = 1.0f;
  return true;
}

void MatchingAnimation::update(float dt) {
  // pieces() returns the whole grown part, so the previous frame's drawing has to go first.
  clear();
  elapsed_ += dt;
  if (elapsed_ < line_.growTime()) {
    for (const auto& [from, to] : line_.pieces(elapsed_)) drawSegment(from, to, SegmentRadius, colour_);
    return;
  }
  // Reached on each update after growth ends; repeating it is harmless because the scales are set,
  // not multiplied.
  first_->setRestingScales();
  second_->setRestingScales();
}

// Touches only the two squares' display and stored state, not the rules' grid.
void MatchingAnimation::apply() const {
  // Every square shares the background frame: the first square's scale serves both.
  const float s = first_->restingScale();
  for (Cell* cell : {first_, second_}) {
    cell->setState(CellState::Empty);
    cell->getBackground()->setScale(s, Cell::RowScale);
  }
}
