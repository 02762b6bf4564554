/*
 * Draws a part of a sprite's quad chosen by a percentage, as a growing rectangle or as a sweep
 * around a midpoint, and animates that percentage. draw works in the unit square of the quad,
 * where (0, 0) to (1, 1) spans the sprite, and turns the shape into vertices and triangle indices
 * at the end. The timer retains its sprite and borrows its quad, texture and blend function. The
 * two actions reach the timer through setPercentage, which keeps the value within 0 to 100.
 */
#include <engine/ProgressFromTo.hpp>
#include <engine/ProgressTimer.hpp>
#include <engine/ProgressTo.hpp>

#include <algorithm>

#include <cmath>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>
#include <engine/Sprite.hpp>

#include "render/Geometry.hpp"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createWithInit<ProgressTimer>([&](ProgressTimer* p) { return p->initWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() { safeRelease(sprite_); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setSprite(sprite);
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  return true;
}

namespace {

// The sprite's quad at (s, t) of the unit square, with the timer's opacity.
Vertex at(const Vertex quad[4], const Vec2& p, std::uint8_t opacity) {
  Vertex v = render::lerpQuad(quad, p.x, p.y);
  v.color = render::faded(v.color, opacity);
  return v;
}

// Where the ray from m at `angle` (radians clockwise from up) leaves the unit square.
Vec2 exitPoint(const Vec2& m, float angle) {
  const float dx = std::sin(angle), dy = std::cos(angle);
  // Each side the ray heads for gives a distance, and the smallest is where it leaves. From (0.5,
  // 0.5) at a quarter turn dx is 1 and dy about 0, so t is 0.5 and the point is (1, 0.5). The 1e-6
  // limits avoid dividing by a direction close to zero.
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -m.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -m.y / dy);
  // The clamp takes off rounding errors that would put the point just outside the square.
  return Vec2(std::clamp(m.x + t * dx, 0.0f, 1.0f), std::clamp(m.y + t * dy, 0.0f, 1.0f));
}

}  // namespace

void ProgressTimer::draw() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Leaving at 0 percent matters for the bar: with a change rate of 0 on one axis it would still
  // build a rectangle of no area.
  if (!renderer->isDrawing() || !sprite_ || !programState_ || percentage_ <= 0) return;
  Vertex quad[4];
  if (!sprite_->getQuad(quad)) return;
  const std::uint8_t opacity = getDisplayedOpacity();
  const float alpha = percentage_ / 100.0f;
  // Scratch buffers that keep their memory from draw to draw.
  static std::vector<Vertex> v;
  static std::vector<std::uint16_t> idx;
  v.clear();
  idx.clear();
  if (type_ == Type::BAR) {
    // The shown part grows from the midpoint along the change rate (a rate of 0 shows that axis whole).
    const Vec2 mid = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    // Half the shown extent per axis. At 50 percent with a rate of (1, 0), half is (0.25, 0.5):
    // half the width and the full height.
    const Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
                    (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
    Vec2 lo(mid.x - half.x, mid.y - half.y), hi(mid.x + half.x, mid.y + half.y);
    // A rectangle that sticks out is slid back inside with its size kept. With the midpoint at x =
    // 0 and half 0.25, the span -0.25..0.25 becomes 0..0.5, so the bar grows from the left edge.
    if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
    if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
    if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
    if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
    v = {at(quad, lo, opacity), at(quad, Vec2(hi.x, lo.y), opacity), at(quad, Vec2(lo.x, hi.y), opacity),
         at(quad, hi, opacity)};
    idx = {0, 1, 2, 2, 1, 3};
  } else {
    // A fan around the midpoint: twelve o'clock, the corners passed, then the sweep's end.
    constexpr float kTwoPi = 6.28318530718f;
    const float sign = reverse_ ? -1.0f : 1.0f;
    auto clockwise = [&](const Vec2& p) {
      // The swapped atan2 arguments put zero at twelve o'clock; negative results are moved up by a
      // full turn, so the corner (0, 1) seen from the centre is at 7/8 of a turn, not -1/8. The
      // sign mirrors x for a reversed sweep.
      float a = std::atan2(sign * (p.x - midpoint_.x), p.y - midpoint_.y);
      return a < 0 ? a + kTwoPi : a;
    };
    const float sweep = alpha * kTwoPi;
    std::vector<Vec2> corners = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    if (reverse_) corners = {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
    v.push_back(at(quad, midpoint_, opacity));
    v.push_back(at(quad, Vec2(midpoint_.x, 1), opacity));
    // The fan needs its corners in sweep order for any midpoint, since the angles change as the
    // midpoint moves.
    std::sort(corners.begin(), corners.end(),
              [&](const Vec2& a, const Vec2& b) { return clockwise(a) < clockwise(b); });
    for (const Vec2& c : corners) {
      // At 25 percent from the centre the sweep is a quarter turn: (1, 1) at an eighth is passed,
      // (1, 0) at three eighths is not, and the end point is (1, 0.5).
      if (clockwise(c) < sweep) v.push_back(at(quad, c, opacity));
    }
    Vec2 end = exitPoint(midpoint_, sign * sweep);
    // At a full turn the end is set to the exact starting point, so rounding in the sine cannot
    // leave a gap.
    if (alpha >= 1) end = Vec2(midpoint_.x, 1);
    v.push_back(at(quad, end, opacity));
    // Triangles share vertex 0, the midpoint. Four vertices give 0 1 2 and 0 2 3.
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
      idx.push_back(0);
      idx.push_back(static_cast<std::uint16_t>(i));
      idx.push_back(static_cast<std::uint16_t>(i + 1));
    }
  }
  render::toWorld(renderer->getTransform(), v.data(), v.size());
  renderer->drawTriangles(sprite_->getTexture(), programState_, sprite_->getBlendFunc(), v.data(), v.size(), idx.data(),
                          idx.size());
}

void ProgressTimer::setSprite(Sprite* sprite) {
  // Retain before release, so setting the sprite already held does not destroy it. A null sprite
  // is accepted: the size becomes zero and draw does nothing.
  if (sprite) sprite->retain();
  safeRelease(sprite_);
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  return createWithInit<ProgressFromTo>([&](ProgressFromTo* p) {
    p->from_ = from;
    p->to_ = to;
    return p->initWithDuration(duration);
  });
}

void ProgressFromTo::update(float t) {
  // Linear in t: from 20 to 80, t = 0.25 gives 35. A target that is not a progress timer is left
  // alone.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

ProgressTo* ProgressTo::create(float duration, float percent) {
  return createWithInit<ProgressTo>([&](ProgressTo* p) {
    p->to_ = percent;
    return p->initWithDuration(duration);
  });
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  ENGINE_ASSERT(timer != nullptr, "ProgressTo runs on a progress timer");
  // The start value is read when the action starts, not when it is created, so the timer goes on
  // from wherever it stands. A clone therefore needs just the duration and the end value.
  from_ = timer ? timer->getPercentage() : 0;
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace engine
