#include <engine/Sprite.hpp>

#include <engine/Create.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>
#include <engine/Log.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

namespace engine {

Sprite* Sprite::create() { return createDefault<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  return createWithInit<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return nullptr;
  Sprite* s = createWithTexture(texture, rect);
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

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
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
    logWithPriority(LogPriority::Error, kLogTag, "Sprite: no sprite frame named '%s'; the sprite is unchanged", name.c_str());
    return;
  }
  setSpriteFrame(frame);
}

Texture2D* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTexture(Texture2D* texture) {
  const Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
  setSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

void Sprite::draw() {
  ++draws_;
  if (programState_) programState_->apply();
}

std::string Sprite::getDescription() const {
  return "<Sprite | Tag = " + std::to_string(getTag()) + " | Frame = " + frameName_ + ">";
}

}  // namespace engine
