#pragma once

#include <string>

#include <engine/Node.hpp>

namespace engine {

class GLProgramState;
class Sprite;
class SpriteFrame;

/// A nine-slice image: cap insets keep the corners while the content size (the preferred
/// size) stretches the middle. Simple rendering draws the frame stretched whole. Anchored at
/// its middle. The inner sprite holds the frame. The grey state draws the frame's luminance
/// (unless the node has a program state with uniforms of its own, which then decides).
///
/// init() is virtual and installs the default program state through the virtual
/// setGLProgramState, so a subclass can refuse it; `updateWithSprite` is the hook through which
/// a frame becomes the shown one.
class Scale9Sprite : public Node {
 public:
  enum class RenderingType { SIMPLE, SLICE };
  enum class State { NORMAL, GRAY };

  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect);
  static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  ~Scale9Sprite() override;

  bool init() override;
  virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
  virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
  virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

  virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  /// An unknown name logs and leaves the sprite as it was.
  virtual void setSpriteFrame(const std::string& name, const Rect& capInsets = Rect::ZERO);
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                const Size& originalSize, const Rect& capInsets);
  Sprite* getSprite() const { return sprite_; }
  SpriteFrame* getSpriteFrame() const;
  const std::string& getSpriteFrameName() const;
  const Size& getOriginalSize() const { return originalSize_; }

  void setCapInsets(const Rect& insets) { capInsets_ = insets; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setInsetLeft(float v) { insetLeft_ = v; }
  void setInsetTop(float v) { insetTop_ = v; }
  void setInsetRight(float v) { insetRight_ = v; }
  void setInsetBottom(float v) { insetBottom_ = v; }
  float getInsetLeft() const { return insetLeft_; }
  float getInsetTop() const { return insetTop_; }
  float getInsetRight() const { return insetRight_; }
  float getInsetBottom() const { return insetBottom_; }
  virtual void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  void setRenderingType(RenderingType type) { renderingType_ = type; }
  RenderingType getRenderingType() const { return renderingType_; }
  void setScale9Enabled(bool enabled) { renderingType_ = enabled ? RenderingType::SLICE : RenderingType::SIMPLE; }
  bool isScale9Enabled() const { return renderingType_ == RenderingType::SLICE; }
  virtual void setState(State state) { state_ = state; }
  State getState() const { return state_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw() override;
  int getDrawCount() const { return draws_; }
  std::string getDescription() const override;

 protected:
  Sprite* sprite_ = nullptr;
  Size originalSize_;
  Rect capInsets_;
  float insetLeft_ = 0, insetTop_ = 0, insetRight_ = 0, insetBottom_ = 0;
  RenderingType renderingType_ = RenderingType::SLICE;
  State state_ = State::NORMAL;
  bool flippedX_ = false;
  bool flippedY_ = false;
  int draws_ = 0;
  GLProgramState* grayState_ = nullptr;  // drawn with while grey, unless the state is a custom one
};

}  // namespace engine
