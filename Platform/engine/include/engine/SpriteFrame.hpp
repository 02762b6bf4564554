#pragma once

#include <string>

#include <engine/Rect.hpp>
#include <engine/Ref.hpp>

namespace engine {

class Texture2D;

/// A part of a texture, in points: its rectangle, whether it is stored rotated, its offset and
/// its original (untrimmed) size. The texture may be missing (a sheet whose image failed).
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);
  SpriteFrame() = default;
  ~SpriteFrame() override;
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize);

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }
  /// The name the frame cache knows it by ("" for frames made directly).
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  SpriteFrame* clone() const;

 private:
  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string name_;
};

}  // namespace engine
