#pragma once

#include <engine/Color3B.hpp>
#include <engine/Vec2.hpp>

#include <zo/ui/UiWidgetLoader.hpp>

namespace zo {

/// The scene-file loader of text widgets: text, font, colour (alpha 255), text area, alignment,
/// the inner label's overflow, wrap and line breaks, and the shadow and outline. The shadow and
/// outline keys only fill the loader's fields; "shadowBlurRadius" then switches the shadow on
/// (when "shadowEnabled" was true) and "outlineSize" the outline (when "outlineEnabled" was
/// true), so files list them last. The fields carry over to the next text of the reading.
class UiTextLoader : public UiWidgetLoader {
 public:
  static UiTextLoader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                            engine::Reader* reader) override;
  void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                               engine::Reader* reader) override;
  void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* key, float value,
                                  engine::Reader* reader) override;
  void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key, engine::Color3B value,
                              engine::Reader* reader) override;
  void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* key, engine::Size value,
                            engine::Reader* reader) override;
  void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* key, int value,
                                      engine::Reader* reader) override;
  void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                             engine::Reader* reader) override;
  void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* key, unsigned char value,
                            engine::Reader* reader) override;
  void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* key, engine::Vec2 value,
                             engine::Reader* reader) override;
  void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* key, int value,
                               engine::Reader* reader) override;

  bool shadowEnabled = false;
  bool outlineEnabled = false;
  engine::Color3B shadowColor{0, 0, 0};
  engine::Vec2 shadowOffset;
  int shadowBlurRadius = 0;
  unsigned char shadowOpacity = 0;
  unsigned char outlineOpacity = 0;
  engine::Color3B outlineColor{0, 0, 0};
  int outlineSize = 0;
};

}  // namespace zo
