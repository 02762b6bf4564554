#pragma once

#include <engine/Node.hpp>

namespace engine {

/// Clips its children to a rectangle of its own space (a scissor box around it in the window:
/// rotations clip to the box around the turned rectangle).
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);
  const Rect& getClippingRegion() const { return clippingRegion_; }
  void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  void visit() override;
  std::string getDescription() const override;

 private:
  Rect clippingRegion_;
  bool clippingEnabled_ = true;
};

}  // namespace engine
