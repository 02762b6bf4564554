#pragma once

#include <engine/Color4B.hpp>
#include <engine/Layer.hpp>

namespace engine {

/// A layer filled with a colour; its opacity is the colour's alpha. Window-sized by default.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);
  void draw() override;
  std::string getDescription() const override;
};

}  // namespace engine
