/*
 * Provides a node the size of the window, a variant that fills its box with one colour, and a node
 * that limits the drawing of its subtree to a rectangle. The colour layer runs the plain layer's
 * init and then replaces the size; its draw() turns the displayed colour and opacity into one
 * quad. The clipping node overrides visit() instead of draw(), so its scissor stays pushed while
 * the children draw. Both read the renderer's transform, which follows the walk over the tree.
 */
#include <engine/ClippingRectangleNode.hpp>
#include <engine/Layer.hpp>
#include <engine/LayerColor.hpp>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Renderer.hpp>

#include "render/Geometry.hpp"

namespace engine {

Layer* Layer::create() { return createDefault<Layer>(); }

// The zero anchor makes the position refer to the layer's lower left corner. The window size is
// read once, here.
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

// Fully transparent black, so a layer made without a colour shows nothing until its opacity is
// raised.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The base init has to run first: it sets the window's size, which would otherwise overwrite the
  // one given here.
  if (!Layer::init()) return false;
  setColor(color.rgb());
  // The alpha becomes the node's opacity, so later opacity changes and a cascading parent act on
  // it.
  setOpacity(color.a);
  setContentSize(Size(width, height));
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_COLOR));
  return true;
}

void LayerColor::draw() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (!renderer->isDrawing() || !programState_) return;
  const Color4B color = render::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  Vertex quad[4];
  const float w = getContentSize().width, h = getContentSize().height;
  // Corners 1 and 3 form the right edge, 2 and 3 the top edge, the same corner order as the
  // label's glyph quads.
  quad[1].x = quad[3].x = w;
  quad[2].y = quad[3].y = h;
  for (Vertex& v : quad) v.color = color;
  render::toWorld(renderer->getTransform(), quad, 4);
  // An opaque layer replaces what is under it: the same pixels without reading them to blend.
  constexpr BlendFunc kReplace{1, 0};  // GL_ONE, GL_ZERO
  renderer->drawQuads(nullptr, programState_, color.a == 255 ? kReplace : BlendFunc::ALPHA_PREMULTIPLIED, quad, 1);
}

std::string LayerColor::getDescription() const { return "<LayerColor | Tag = " + std::to_string(getTag()) + ">"; }

ClippingRectangleNode* ClippingRectangleNode::create() { return createDefault<ClippingRectangleNode>(); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  return createWithInit<ClippingRectangleNode>([&](ClippingRectangleNode* c) {
    c->clippingRegion_ = clippingRegion;
    return c->init();
  });
}

void ClippingRectangleNode::visit() {
  if (!isVisible()) return;
  if (!clippingEnabled_) {
    Node::visit();
    return;
  }
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Node::visit() has not pushed this node's transform yet, so it is joined to the parent's here
  // to bring the region from node space to world space.
  const AffineTransform world = renderer->getTransform().concat(getNodeToParentTransform());
  renderer->pushScissor(world.applyToRect(clippingRegion_));
  Node::visit();
  // Every push needs its pop after the whole subtree, or the siblings drawn next would be clipped
  // too.
  renderer->popScissor();
}

std::string ClippingRectangleNode::getDescription() const {
  return "<ClippingRectangleNode | Tag = " + std::to_string(getTag()) + ">";
}

}  // namespace engine
