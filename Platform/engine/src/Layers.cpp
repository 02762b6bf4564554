#include <engine/ClippingRectangleNode.hpp>
#include <engine/Layer.hpp>
#include <engine/LayerColor.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>

namespace engine {

Layer* Layer::create() { return createDefault<Layer>(); }

bool Layer::init() {
  setAnchorPoint(Vec2::ZERO);
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

std::string Layer::getDescription() const { return "<Layer | Tag = " + std::to_string(getTag()) + ">"; }

LayerColor* LayerColor::create() { return createDefault<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  return createWithInit<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createWithInit<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(color.rgb());
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

std::string LayerColor::getDescription() const { return "<LayerColor | Tag = " + std::to_string(getTag()) + ">"; }

ClippingRectangleNode* ClippingRectangleNode::create() { return createDefault<ClippingRectangleNode>(); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  return createWithInit<ClippingRectangleNode>([&](ClippingRectangleNode* c) {
    c->clippingRegion_ = clippingRegion;
    return c->init();
  });
}

std::string ClippingRectangleNode::getDescription() const {
  return "<ClippingRectangleNode | Tag = " + std::to_string(getTag()) + ">";
}

}  // namespace engine
