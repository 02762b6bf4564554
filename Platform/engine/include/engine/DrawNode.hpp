#pragma once

#include <vector>

#include <engine/Color4F.hpp>
#include <engine/Node.hpp>

namespace engine {

/// Lines and dots drawn by code: every primitive since the last clear is kept and drawn
/// (segments with round ends, dots as discs).
class DrawNode : public Node {
 public:
  struct Segment {
    Vec2 from;
    Vec2 to;
    float radius;
    Color4F color;
  };
  struct Dot {
    Vec2 position;
    float radius;
    Color4F color;
  };

  static DrawNode* create(float defaultLineWidth = 2.0f);
  bool initWithLineWidth(float lineWidth);

  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void clear();
  void draw() override;

  const std::vector<Segment>& getSegments() const { return segments_; }
  const std::vector<Dot>& getDots() const { return dots_; }
  float getLineWidth() const { return lineWidth_; }
  void setLineWidth(float width) { lineWidth_ = width; }

 private:
  float lineWidth_ = 2.0f;
  std::vector<Segment> segments_;
  std::vector<Dot> dots_;
};

}  // namespace engine
