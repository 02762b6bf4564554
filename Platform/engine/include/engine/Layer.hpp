#pragma once

#include <engine/Node.hpp>

namespace engine {

/// A window-sized container anchored at (0, 0).
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  std::string getDescription() const override;
};

}  // namespace engine
