#include <engine/Scale9Sprite.hpp>

#include <engine/Create.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/Sprite.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createDefault<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect, Rect::ZERO); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createWithSpriteFrame(frame, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return createWithInit<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite::~Scale9Sprite() { safeRelease(sprite_); }

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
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
  sprite_->setSpriteFrame(frame);
  updateWithSprite(sprite_, frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize(), capInsets);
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
  if (sprite != sprite_ && sprite) {
    sprite->retain();
    safeRelease(sprite_);
    sprite_ = sprite;
  }
  const bool hadSize = getContentSize().width > 0 || getContentSize().height > 0;
  const Size previous = getContentSize();
  originalSize_ = originalSize;
  capInsets_ = capInsets;
  setContentSize(hadSize ? previous : originalSize);
  return true;
}

SpriteFrame* Scale9Sprite::getSpriteFrame() const { return sprite_ ? sprite_->getSpriteFrame() : nullptr; }

const std::string& Scale9Sprite::getSpriteFrameName() const {
  static const std::string none;
  return sprite_ ? sprite_->getSpriteFrameName() : none;
}

void Scale9Sprite::draw() {
  ++draws_;
  if (programState_) programState_->apply();
}

std::string Scale9Sprite::getDescription() const {
  return "<Scale9Sprite | Tag = " + std::to_string(getTag()) + " | Frame = " + getSpriteFrameName() + ">";
}

}  // namespace engine
