#pragma once

#include <engine/Node.hpp>

namespace engine {

/// Clips its children to a rectangle (recorded: nothing is drawn).
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);
  const Rect& getClippingRegion() const { return clippingRegion_; }
  void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  std::string getDescription() const override;

 private:
  Rect clippingRegion_;
  bool clippingEnabled_ = true;
};

}  // namespace engine
