#include <engine/DrawNode.hpp>

#include <engine/Create.hpp>

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
  return createWithInit<DrawNode>([&](DrawNode* d) { return d->initWithLineWidth(defaultLineWidth); });
}

bool DrawNode::initWithLineWidth(float lineWidth) {
  lineWidth_ = lineWidth;
  return Node::init();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  segments_.push_back({from, to, radius, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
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
