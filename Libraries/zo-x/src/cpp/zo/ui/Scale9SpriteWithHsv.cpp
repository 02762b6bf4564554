#include <zo/ui/HsvProgram.hpp>
#include <zo/ui/Scale9SpriteWithHsv.hpp>

#include <engine/Create.hpp>
#include <engine/GLProgram.hpp>
#include <engine/GLProgramState.hpp>

namespace zo {

using engine::createWithInit;

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() { return engine::createDefault<Scale9SpriteWithHsv>(); }

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) { return create(file, engine::Rect::ZERO); }

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file, const engine::Rect& rect) {
  return createWithInit<Scale9SpriteWithHsv>(
      [&](Scale9SpriteWithHsv* s) { return s->initWithFile(file, rect, engine::Rect::ZERO); });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(engine::SpriteFrame* frame) {
  return createWithInit<Scale9SpriteWithHsv>(
      [&](Scale9SpriteWithHsv* s) { return s->initWithSpriteFrame(frame, engine::Rect::ZERO); });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(const std::string& name) {
  return createWithInit<Scale9SpriteWithHsv>(
      [&](Scale9SpriteWithHsv* s) { return s->initWithSpriteFrameName(name, engine::Rect::ZERO); });
}

Scale9SpriteWithHsv::~Scale9SpriteWithHsv() {
  if (hsvState_) {
    // Whoever still holds the state must not call back into this sprite.
    hsvState_->setUniformCallback(kHsvUniformName, nullptr);
    hsvState_->release();
  }
}

bool Scale9SpriteWithHsv::init() {
  // Every engine initialisation (file, frame, frame name) comes through here.
  if (!Scale9Sprite::init()) return false;
  installHsvState();
  return true;
}

void Scale9SpriteWithHsv::installHsvState() {
  if (hsvState_) return;
  engine::GLProgramState* state = createHsvProgramState();
  if (!state) return;  // the program does not compile: the sprite is not drawn
  state->retain();
  hsvState_ = state;
  state->setUniformCallback(kHsvUniformName,
                            [this](engine::GLProgram* program, engine::GLProgramState::Uniform* uniform) {
                              program->setUniformLocationWithMatrix4fv(uniform->location, getHsvMatrix().m, 1);
                            });
  Scale9Sprite::setGLProgramState(state);
}

void Scale9SpriteWithHsv::setGLProgramState(engine::GLProgramState* state) {
  if (state && state == hsvState_) Scale9Sprite::setGLProgramState(state);
}

void Scale9SpriteWithHsv::draw() {
  updateMatrix();
  Scale9Sprite::draw();
}

bool Scale9SpriteWithHsv::updateWithSprite(engine::Sprite* sprite, const engine::Rect& rect, bool rotated,
                                           const engine::Vec2& offset, const engine::Size& originalSize,
                                           const engine::Rect& capInsets) {
  return Scale9Sprite::updateWithSprite(sprite, rect, rotated, offset, originalSize, capInsets);
}

std::string Scale9SpriteWithHsv::getDescription() const {
  return "<Scale9SpriteWithHsv | Tag = " + std::to_string(getTag()) + " | Frame = " + getSpriteFrameName() + ">";
}

}  // namespace zo
