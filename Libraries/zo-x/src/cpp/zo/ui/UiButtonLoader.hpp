#pragma once

#include <string>

#include <zo/ui/UiWidgetLoader.hpp>

namespace zo {

/// The scene-file loader of buttons (the engine's button; "ZOButton"): the nine-slice and zoom
/// flags, the title, the zoom scale and the three state images.
///
/// State images: the loader replaces the reader's sprite-frame parse. The three
/// "...SpriteFrameEnabled" keys share one flag; while it is false, a state image is ignored. A
/// sheet name loads that sheet's frames once per reading (relative to the reader's root path)
/// and names the frame; an empty sheet name names an image file. The button then loads the state
/// from that name and kind. An empty file name loads nothing for that state (the name of an
/// earlier state is not reused).
class UiButtonLoader : public UiWidgetLoader {
 public:
  static UiButtonLoader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                             engine::Reader* reader) override;
  engine::SpriteFrame* parsePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, engine::Reader* reader,
                                                const char* key) override;
  void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* key,
                                   engine::SpriteFrame* value, engine::Reader* reader) override;
  void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                              engine::Reader* reader) override;
  void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                               engine::Reader* reader) override;
  void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* key, float value,
                                  engine::Reader* reader) override;
  void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key, engine::Color3B value,
                              engine::Reader* reader) override;
  void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* key, engine::Vec2 value,
                             engine::Reader* reader) override;
  void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* key, float value,
                             engine::Reader* reader) override;

  bool spriteFrameEnabled = false;
  std::string pendingTextureName;
  /// 0: an image file through the texture cache; 1: a frame of a sprite sheet.
  int pendingTextureKind = 0;
};

}  // namespace zo
