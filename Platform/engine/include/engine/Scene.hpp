#pragma once

#include <engine/Node.hpp>

namespace engine {

/// The root of a screen: window-sized, anchored at (0, 0).
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  std::string getDescription() const override;
};

}  // namespace engine
