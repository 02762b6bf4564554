/*
 * Collects line segments and dots and turns them into one batch of triangles at each draw. The
 * drawing methods only append to lists, which last until clear(), so a shape added once appears in
 * every later draw. In the batch the segments come before the dots, whatever order they were added
 * in.
 */
#include <engine/DrawNode.hpp>

#include <cmath>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Renderer.hpp>

#include "render/Geometry.hpp"

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
  return createWithInit<DrawNode>([&](DrawNode* d) { return d->initWithLineWidth(defaultLineWidth); });
}

bool DrawNode::initWithLineWidth(float lineWidth) {
  lineWidth_ = lineWidth;
  if (!Node::init()) return false;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_COLOR));
  return true;
}

namespace {

// A half disc uses half as many sides, so rounded ends and dots have the same 15-degree steps: 360
// / 24 and 180 / 12.
constexpr int kDiscSides = 24;
constexpr float kPi = 3.14159265358979f;

// A disc as a fan of triangles; `from` and `to` (radians) bound a part of it.
void addFan(std::vector<Vertex>& v, std::vector<std::uint16_t>& idx, const Vec2& centre, float radius, float from,
            float to, int sides, const Color4B& color) {
  // The centre is stored at base and rim point i at base + i + 1. The loop includes both bounds,
  // so 12 sides give 14 vertices and 12 triangles; a triangle needs the previous rim point, hence
  // none at i = 0.
  const auto base = static_cast<std::uint16_t>(v.size());
  v.push_back({centre.x, centre.y, color, 0, 0});
  for (int i = 0; i <= sides; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(sides);
    v.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), color, 0, 0});
    if (i > 0) {
      idx.push_back(base);
      idx.push_back(static_cast<std::uint16_t>(base + i));
      idx.push_back(static_cast<std::uint16_t>(base + i + 1));
    }
  }
}

}  // namespace

void DrawNode::draw() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (!renderer->isDrawing() || !programState_ || (segments_.empty() && dots_.empty())) return;
  // Scratch buffers that keep their memory from draw to draw.
  static std::vector<Vertex> v;
  static std::vector<std::uint16_t> idx;
  v.clear();
  idx.clear();
  const std::uint8_t opacity = getDisplayedOpacity();
  for (const Segment& s : segments_) {
    const Color4B color = render::faded(render::premultiplied(s.color), opacity);
    const Vec2 d = s.to - s.from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = length > 0 ? std::atan2(d.y, d.x) : 0;
    // The normal is as long as the radius: from (0, 0) to (10, 0) with radius 2 it is (0, 2), so
    // the corners lie at y = -2 and y = 2. A segment of no length avoids the division, and its two
    // half discs form a full dot.
    const Vec2 n = length > 0 ? Vec2(-d.y / length * s.radius, d.x / length * s.radius) : Vec2(0, s.radius);
    const auto base = static_cast<std::uint16_t>(v.size());
    v.push_back({s.from.x - n.x, s.from.y - n.y, color, 0, 0});
    v.push_back({s.to.x - n.x, s.to.y - n.y, color, 0, 0});
    v.push_back({s.from.x + n.x, s.from.y + n.y, color, 0, 0});
    v.push_back({s.to.x + n.x, s.to.y + n.y, color, 0, 0});
    // Corners 0 and 1 lie on one side of the line, 2 and 3 on the other; the two triangles share
    // the diagonal from 1 to 2.
    for (int i : {0, 1, 2, 2, 1, 3}) idx.push_back(static_cast<std::uint16_t>(base + i));
    // Round ends: half discs outside each end.
    addFan(v, idx, s.from, s.radius, angle + kPi / 2, angle + 3 * kPi / 2, kDiscSides / 2, color);
    addFan(v, idx, s.to, s.radius, angle - kPi / 2, angle + kPi / 2, kDiscSides / 2, color);
  }
  for (const Dot& d : dots_) {
    addFan(v, idx, d.position, d.radius, 0, 2 * kPi, kDiscSides,
           render::faded(render::premultiplied(d.color), opacity));
  }
  // Shapes are stored in the node's own coordinates, so moving the node needs no change to the
  // lists.
  render::toWorld(renderer->getTransform(), v.data(), v.size());
  renderer->drawTriangles(nullptr, programState_, BlendFunc::ALPHA_PREMULTIPLIED, v.data(), v.size(), idx.data(),
                          idx.size());
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  segments_.push_back({from, to, radius, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  // The width is halved into a radius when the line is added, so a width of 4 reaches 2 to each
  // side.
  segments_.push_back({from, to, lineWidth_ / 2, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  dots_.push_back({position, radius, color});
}

void DrawNode::clear() {
  segments_.clear();
  dots_.clear();
}

}  // namespace engine
