/*
 * Draws a rectangle of a texture as one coloured quad. Whatever a sprite is made from, it ends up
 * holding a SpriteFrame, and setSpriteFrame is the place where the frame, its name, the texture
 * rectangle and the content size change together. At draw time getQuad builds the corners in the
 * sprite's own space from that state, and draw moves them into world space and hands them to the
 * renderer.
 */
#include <engine/Sprite.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include "render/Geometry.hpp"

namespace engine {

Sprite* Sprite::create() { return createDefault<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  return createWithInit<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return nullptr;
  Sprite* s = createWithTexture(texture, rect);
  // Written after creation because initialising goes through setSpriteFrame, which overwrites
  // frameName_ with the name of the frame.
  if (s) s->frameName_ = file;
  return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  ENGINE_ASSERT(texture != nullptr, "null texture");
  if (!texture) return nullptr;
  return createWithInit<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  ENGINE_ASSERT(frame != nullptr, "null sprite frame");
  if (!frame) return nullptr;
  return createWithInit<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    logWithPriority(LogPriority::Error, kLogTag, "Sprite: no sprite frame named '%s'", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite::~Sprite() { safeRelease(frame_); }

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

// The common base of the init methods. It wraps the rectangle in an untrimmed frame, with zero
// offset and original size equal to the rectangle. A null texture is accepted and leaves a sprite
// with a frame but no texture.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  auto* frame = SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size);
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  // Sets up the node, anchor and shader with an empty frame first; the given frame then replaces
  // it.
  if (!initWithTexture(nullptr, Rect::ZERO, false)) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return false;
  if (!initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false)) return false;
  frameName_ = file;
  return true;
}

// Also discards a rectangle set earlier through setTextureRect, because textureRect_ is taken from
// the new frame. Null leaves the sprite as it is.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Retained before the old frame is released, so setting the current frame again cannot destroy
  // it in between.
  frame->retain();
  safeRelease(frame_);
  frame_ = frame;
  frameName_ = frame->getName();
  textureRect_ = frame->getRect();
  setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    logWithPriority(LogPriority::Error, kLogTag, "Sprite: no sprite frame named '%s'; the sprite is unchanged",
                    name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

Texture2D* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTexture(Texture2D* texture) {
  // A null texture gets an empty rectangle, which getQuad refuses, so the sprite then draws
  // nothing.
  const Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
  setSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

// Changes the sprite's copy of the rectangle and its size, not the frame, which other sprites may
// share. The frame's offset and rotation still apply in getQuad.
void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

// Fills the corners in the order bottom left, bottom right, top left, top right, with y pointing
// up. Returns false and leaves the array untouched when there is no frame or the rectangle has no
// area.
bool Sprite::getQuad(Vertex quad[4]) const {
  if (!frame_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) return false;
  const Rect& rect = textureRect_;
  const bool rotated = frame_->isRotated();
  // A trimmed frame sits at its offset from the middle of the original size (mirrored by flips).
  const Vec2 offset(flippedX_ ? -frame_->getOffset().x : frame_->getOffset().x,
                    flippedY_ ? -frame_->getOffset().y : frame_->getOffset().y);
  // Centres the trimmed part, then shifts it. Original width 100, trimmed width 60 and offset 5
  // give x from 25 to 85; flipped, the offset is -5 and x runs from 15 to 75, the mirror image
  // about 50.
  const float x0 = offset.x + (contentSize_.width - rect.size.width) / 2;
  const float y0 = offset.y + (contentSize_.height - rect.size.height) / 2;
  const float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
  quad[0].x = x0, quad[0].y = y0;
  quad[1].x = x1, quad[1].y = y0;
  quad[2].x = x0, quad[2].y = y1;
  quad[3].x = x1, quad[3].y = y1;

  // Texture coordinates: the image's top row is at v = 0. A rotated frame is stored turned a
  // quarter clockwise: its width runs down the sheet.
  Texture2D* texture = frame_->getTexture();
  // Without a texture the rectangle's own size is the divisor; it was checked to be positive
  // above, so the division stays valid.
  const float tw = texture ? texture->getContentSize().width : rect.size.width;
  const float th = texture ? texture->getContentSize().height : rect.size.height;
  if (rotated) {
    // Width and height trade places on the sheet. A 30 by 50 rectangle at (10, 20) in a 100 by 200
    // texture covers u from 0.1 to 0.6 and v from 0.1 to 0.25.
    float left = rect.origin.x / tw, right = (rect.origin.x + rect.size.height) / tw;
    float top = rect.origin.y / th, bottom = (rect.origin.y + rect.size.width) / th;
    // The image's width runs along v here, so a horizontal flip swaps top and bottom, and a
    // vertical one swaps left and right.
    if (flippedX_) std::swap(top, bottom);
    if (flippedY_) std::swap(left, right);
    quad[0].u = left, quad[0].v = top;
    quad[1].u = left, quad[1].v = bottom;
    quad[2].u = right, quad[2].v = top;
    quad[3].u = right, quad[3].v = bottom;
  } else {
    float left = rect.origin.x / tw, right = (rect.origin.x + rect.size.width) / tw;
    float top = rect.origin.y / th, bottom = (rect.origin.y + rect.size.height) / th;
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    quad[0].u = left, quad[0].v = bottom;
    quad[1].u = right, quad[1].v = bottom;
    quad[2].u = left, quad[2].v = top;
    quad[3].u = right, quad[3].v = top;
  }
  const Color4B color = render::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  for (int i = 0; i < 4; ++i) quad[i].color = color;
  return true;
}

void Sprite::draw() {
  ++draws_;
  Renderer* renderer = Director::getInstance()->getRenderer();
  // With no drawing under way the program state is still applied, but no quad is built. The draws_
  // counter has already gone up, so it counts calls and not quads.
  if (!renderer->isDrawing()) {
    if (programState_) programState_->apply();
    return;
  }
  Vertex quad[4];
  if (!getQuad(quad)) return;
  render::toWorld(renderer->getTransform(), quad, 4);
  renderer->drawQuads(getTexture(), programState_, blend_, quad, 1);
}

std::string Sprite::getDescription() const {
  return "<Sprite | Tag = " + std::to_string(getTag()) + " | Frame = " + frameName_ + ">";
}

}  // namespace engine
