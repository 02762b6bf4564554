/*
 * Receives a button's scene-file properties through one override per kind of value, each given the
 * node, its parent, the property key and the value. The node comes as a plain Node pointer, so an
 * override must cast it to reach ControlButton's own setters.
 */
#pragma once

#include <engine/LayerLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/ControlButton.hpp>

namespace engine {

/// The scene-file loader of ControlButton nodes.
class ControlButtonLoader : public NodeLoaderFor<ControlButton, LayerLoader> {
 public:
  static ControlButtonLoader* loader();
  void onHandlePropTypeCheck(Node* node, Node* parent, const char* key, bool value, Reader* reader) override;
  // String, Text and FontTTF values all arrive as const char*, so the method name, not the
  // parameter type, tells them apart.
  void onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) override;
  void onHandlePropTypeColor3(Node* node, Node* parent, const char* key, Color3B value, Reader* reader) override;
  void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                   Reader* reader) override;
  void onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) override;
  void onHandlePropTypeBlockControl(Node* node, Node* parent, const char* key, BlockControlData* value,
                                    Reader* reader) override;
};

}  // namespace engine
