#pragma once

#include <engine/Node.hpp>

namespace engine {

class Sprite;

/// Shows part of a sprite: a bar or a radial sweep, by percentage (0..100, clamped). Its content
/// size is the sprite's.
class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL, BAR };

  static ProgressTimer* create(Sprite* sprite);
  ~ProgressTimer() override;
  bool initWithSprite(Sprite* sprite);

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  Sprite* getSprite() const { return sprite_; }
  void setSprite(Sprite* sprite);
  /// The sprite's part: a bar from the midpoint along the change rate, or a sweep clockwise from
  /// twelve o'clock around the midpoint (counter-clockwise reversed).
  void draw() override;

 private:
  Sprite* sprite_ = nullptr;
  Type type_ = Type::RADIAL;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
  float percentage_ = 0;
};

}  // namespace engine
