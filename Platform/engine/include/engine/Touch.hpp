#pragma once

#include <engine/Ref.hpp>
#include <engine/Vec2.hpp>

namespace engine {

/// One finger: its id and its locations in world points (y up).
class Touch : public Ref {
 public:
  Touch() = default;
  void setTouchInfo(int id, const Vec2& location);
  /// Starts the touch at `location` (start = previous = current).
  void start(int id, const Vec2& location);

  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previous_; }
  const Vec2& getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
