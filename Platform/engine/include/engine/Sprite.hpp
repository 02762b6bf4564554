#pragma once

#include <string>

#include <engine/BlendFunc.hpp>
#include <engine/Node.hpp>
#include <engine/Vertex.hpp>

namespace engine {

class SpriteFrame;
class Texture2D;

/// An image on screen: a texture part (a sprite frame). Anchored at its middle; its content
/// size is the frame's original size, and a trimmed frame is drawn at its offset within it. It
/// keeps the frame (and its name), flips and blend function for tests to read.
class Sprite : public Node {
 public:
  /// A valid sprite with an empty frame and no texture.
  static Sprite* create();
  /// Null when the image cannot be loaded.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  /// Null (and an error line) when the frame is unknown.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  bool init() override;
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithFile(const std::string& file);

  virtual void setSpriteFrame(SpriteFrame* frame);
  /// An unknown name logs and leaves the sprite as it was.
  virtual void setSpriteFrame(const std::string& name);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  /// The cache name of the shown frame, or the file it was made from ("" otherwise).
  const std::string& getSpriteFrameName() const { return frameName_; }
  Texture2D* getTexture() const;
  virtual void setTexture(Texture2D* texture);
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw() override;
  /// The quad in node space (bottom left, bottom right, top left, top right) with its texture
  /// coordinates and the displayed colour, premultiplied; false when there is nothing to draw.
  bool getQuad(Vertex quad[4]) const;
  /// Frames drawn (visits while visible).
  int getDrawCount() const { return draws_; }
  std::string getDescription() const override;

 protected:
  SpriteFrame* frame_ = nullptr;
  std::string frameName_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_;
  int draws_ = 0;
};

}  // namespace engine
