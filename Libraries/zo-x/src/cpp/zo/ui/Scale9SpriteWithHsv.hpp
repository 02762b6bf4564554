#pragma once

#include <string>

#include <engine/Scale9Sprite.hpp>

#include <zo/ui/HsvProtocol.hpp>

namespace zo {

/// A nine-slice sprite tinted by its HsvProtocol values. It is drawn with its own state of
/// "zo_hsv_program", whose "u_hsv" uniform callback uploads this sprite's matrix each time the
/// state is applied; the matrix is brought up to date at each draw. Other program states are
/// refused, so the engine's default state never replaces the tint.
class Scale9SpriteWithHsv : public engine::Scale9Sprite, public HsvProtocol {
 public:
  static Scale9SpriteWithHsv* create();
  static Scale9SpriteWithHsv* create(const std::string& file);
  static Scale9SpriteWithHsv* create(const std::string& file, const engine::Rect& rect);
  static Scale9SpriteWithHsv* createWithSpriteFrame(engine::SpriteFrame* frame);
  static Scale9SpriteWithHsv* createWithSpriteFrameName(const std::string& name);
  ~Scale9SpriteWithHsv() override;

  bool init() override;
  /// Only the sprite's own tint state is taken.
  void setGLProgramState(engine::GLProgramState* state) override;
  void draw() override;
  bool updateWithSprite(engine::Sprite* sprite, const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                        const engine::Size& originalSize, const engine::Rect& capInsets) override;
  engine::GLProgramState* getHsvProgramState() const { return hsvState_; }
  std::string getDescription() const override;

 private:
  void installHsvState();

  engine::GLProgramState* hsvState_ = nullptr;
};

}  // namespace zo
