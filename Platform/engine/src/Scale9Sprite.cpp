/*
 * Draws a sprite frame stretched to the node's content size, as one quad or as a three by three
 * grid whose borders resist stretching. The create functions lead to an init function, which
 * resolves a file, frame or frame name and passes the result through setSpriteFrame to
 * updateWithSprite, where the size and cap insets are stored. An inner sprite, held by reference
 * count, supplies the frame, texture and corner coordinates. The slices are computed afresh in
 * draw, so changes to size, insets or flips need no rebuild.
 */
#include <engine/Scale9Sprite.hpp>

#include <algorithm>

#include <engine/Create.hpp>
#include <engine/Director.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/Renderer.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include "render/Geometry.hpp"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createDefault<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect, Rect::ZERO); });
}

// Argument order separates this from the overload above: with the file first, the rect selects a
// part of the texture; with the rect first, the whole texture is used and the rect gives the cap
// insets.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createWithSpriteFrame(frame, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite::~Scale9Sprite() {
  safeRelease(sprite_);
  safeRelease(grayState_);
}

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  // An inner sprite that already exists is kept. A new one is retained here, and the destructor
  // gives that reference back.
  if (!sprite_) {
    sprite_ = Sprite::create();
    if (!sprite_) return false;
    sprite_->retain();
  }
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture || !init()) return false;
  // A rect without positive width, such as the zero rect passed by the shorter create overloads,
  // stands for the whole texture.
  const Rect r = rect.size.width > 0 ? rect : Rect(Vec2::ZERO, texture->getContentSize());
  auto* frame = SpriteFrame::createWithTexture(texture, r);
  frame->setName(file);
  setSpriteFrame(frame, capInsets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  ENGINE_ASSERT(frame != nullptr, "null sprite frame");
  if (!frame || !init()) return false;
  setSpriteFrame(frame, capInsets);
  return true;
}

// An unknown name fails the initialisation, whereas the setSpriteFrame overload taking a name logs
// the error and keeps the current frame.
bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    logWithPriority(LogPriority::Error, kLogTag, "Scale9Sprite: no sprite frame named '%s'", name.c_str());
    return false;
  }
  return initWithSpriteFrame(frame, capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return;
  if (!sprite_) {
    sprite_ = Sprite::create();
    sprite_->retain();
  }
  // The inner sprite gets the frame first; updateWithSprite then receives that same sprite, so no
  // reference changes hands and just the size and insets are updated.
  sprite_->setSpriteFrame(frame);
  updateWithSprite(sprite_, frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize(),
                   capInsets);
}

void Scale9Sprite::setSpriteFrame(const std::string& name, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    logWithPriority(LogPriority::Error, kLogTag, "Scale9Sprite: no sprite frame named '%s'; unchanged", name.c_str());
    return;
  }
  setSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect&, bool, const Vec2&, const Size& originalSize,
                                    const Rect& capInsets) {
  // The new sprite is retained before the old one is released. A null argument leaves the current
  // sprite in place.
  if (sprite != sprite_ && sprite) {
    sprite->retain();
    safeRelease(sprite_);
    sprite_ = sprite;
  }
  // A size already set survives a change of frame: a node of 200 by 50 given a 64 by 64 frame
  // stays 200 by 50. The frame's original size is adopted only when neither dimension is positive
  // yet.
  const bool hadSize = getContentSize().width > 0 || getContentSize().height > 0;
  const Size previous = getContentSize();
  originalSize_ = originalSize;
  capInsets_ = capInsets;
  setContentSize(hadSize ? previous : originalSize);
  return true;
}

SpriteFrame* Scale9Sprite::getSpriteFrame() const { return sprite_ ? sprite_->getSpriteFrame() : nullptr; }

const std::string& Scale9Sprite::getSpriteFrameName() const {
  // The static empty string gives the returned reference something lasting to refer to when there
  // is no sprite.
  static const std::string none;
  return sprite_ ? sprite_->getSpriteFrameName() : none;
}

void Scale9Sprite::draw() {
  ++draws_;
  Renderer* renderer = Director::getInstance()->getRenderer();
  // Outside a drawing pass the call is still counted and the program state applied, but no
  // geometry is built.
  if (!renderer->isDrawing()) {
    if (programState_) programState_->apply();
    return;
  }
  if (!sprite_ || !sprite_->getSpriteFrame()) return;
  // The whole frame, untrimmed, in the frame's own space: its corners give the texture
  // coordinates of any point of it.
  Sprite* frameSprite = sprite_;
  // This node's flips are lent to the inner sprite just long enough to read mirrored corners. Its
  // own flags are restored before the early return, so they stay intact even when no quad is
  // available.
  const bool flipX = frameSprite->isFlippedX(), flipY = frameSprite->isFlippedY();
  frameSprite->setFlippedX(flippedX_);
  frameSprite->setFlippedY(flippedY_);
  Vertex frame[4];
  const bool hasQuad = frameSprite->getQuad(frame);
  frameSprite->setFlippedX(flipX);
  frameSprite->setFlippedY(flipY);
  if (!hasQuad) return;
  const Size& size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  const Color4B color = render::premultiplied(getDisplayedColor(), getDisplayedOpacity());

  // Columns and rows of the slices: the insets keep their size, the middle stretches; insets
  // that do not fit shrink in proportion.
  const Size frameSize = frameSprite->getTextureRect().size;
  // Border sizes are chosen in order: individual insets if one is positive, then the cap insets
  // rect, otherwise thirds of the frame. The cap rect marks the stretching centre, so for a frame
  // 30 wide, an origin x of 8 and a width of 14 leave 8 on the right.
  float left = frameSize.width / 3, right = frameSize.width / 3, top = frameSize.height / 3,
        bottom = frameSize.height / 3;
  if (insetLeft_ > 0 || insetRight_ > 0 || insetTop_ > 0 || insetBottom_ > 0) {
    left = insetLeft_, right = insetRight_, top = insetTop_, bottom = insetBottom_;
  } else if (capInsets_.size.width > 0 || capInsets_.size.height > 0) {
    left = capInsets_.origin.x;
    top = capInsets_.origin.y;
    right = std::max(0.0f, frameSize.width - left - capInsets_.size.width);
    bottom = std::max(0.0f, frameSize.height - top - capInsets_.size.height);
  }
  auto fit = [](float& a, float& b, float length) {
    if (a + b > length && a + b > 0) {
      const float k = length / (a + b);
      a *= k;
      b *= k;
    }
  };
  // The fitted copies set positions, while the unfitted values still set texture coordinates, so a
  // squeezed border shows its whole image part. Borders of 10 and 10 in a width of 12 are scaled
  // by 0.6 to 6 and 6, leaving no middle column.
  float drawLeft = left, drawRight = right, drawBottom = bottom, drawTop = top;
  fit(drawLeft, drawRight, size.width);
  fit(drawBottom, drawTop, size.height);
  // With mirrored corners, the image's right border appears on the left, so the border widths must
  // swap along with it, both on screen and in the texture.
  if (flippedX_) std::swap(drawLeft, drawRight), std::swap(left, right);
  if (flippedY_) std::swap(drawBottom, drawTop), std::swap(bottom, top);

  const bool sliced = renderingType_ == RenderingType::SLICE;
  // Rows run from the bottom up. A 30 wide frame in thirds, drawn 100 wide, gives x edges 0, 10,
  // 90, 100 and texture fractions 0, 1/3, 2/3, 1.
  const float xs[4] = {0, drawLeft, size.width - drawRight, size.width};
  const float ys[4] = {0, drawBottom, size.height - drawTop, size.height};
  const float ss[4] = {0, left / frameSize.width, 1 - right / frameSize.width, 1};
  const float ts[4] = {0, bottom / frameSize.height, 1 - top / frameSize.height, 1};
  Vertex quads[9 * 4];
  std::size_t count = 0;
  auto add = [&](float x0, float x1, float y0, float y1, float s0, float s1, float t0, float t1) {
    // Empty slices are skipped without advancing the count, which keeps the quads contiguous for
    // drawQuads.
    if (x1 <= x0 || y1 <= y0) return;
    Vertex* q = quads + count * 4;
    q[0] = render::lerpQuad(frame, s0, t0);
    q[1] = render::lerpQuad(frame, s1, t0);
    q[2] = render::lerpQuad(frame, s0, t1);
    q[3] = render::lerpQuad(frame, s1, t1);
    // Interpolation supplies the texture coordinates; the positions it produced are replaced by
    // the slice's own, in the order bottom left, bottom right, top left, top right.
    q[0].x = x0, q[0].y = y0, q[1].x = x1, q[1].y = y0, q[2].x = x0, q[2].y = y1, q[3].x = x1, q[3].y = y1;
    for (int i = 0; i < 4; ++i) q[i].color = color;
    ++count;
  };
  if (!sliced) {
    add(0, size.width, 0, size.height, 0, 1, 0, 1);
  } else {
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col)
        add(xs[col], xs[col + 1], ys[row], ys[row + 1], ss[col], ss[col + 1], ts[row], ts[row + 1]);
    }
  }
  render::toWorld(renderer->getTransform(), quads, count * 4);
  GLProgramState* state = programState_;
  // Gray swaps in the gray program unless the current state carries its own uniforms, in which
  // case that state is kept. The gray state is fetched on first use and retained for later draws.
  if (state_ == State::GRAY && state && !state->hasOwnUniforms()) {
    if (!grayState_) {
      grayState_ = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_GRAY);
      if (grayState_) grayState_->retain();
    }
    if (grayState_) state = grayState_;
  }
  renderer->drawQuads(frameSprite->getTexture(), state, BlendFunc::ALPHA_PREMULTIPLIED, quads, count);
}

std::string Scale9Sprite::getDescription() const {
  return "<Scale9Sprite | Tag = " + std::to_string(getTag()) + " | Frame = " + getSpriteFrameName() + ">";
}

}  // namespace engine
