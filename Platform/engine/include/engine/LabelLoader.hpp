/*
 * Creates nodes through the inherited createNode, which calls Label::create(), and overrides seven
 * property kinds; the other kinds go straight to the NodeLoader handlers.
 */
#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Label.hpp>

namespace engine {

/// The scene-file loader of Label nodes.
class LabelLoader : public NodeLoaderFor<Label, NodeLoader> {
 public:
  static LabelLoader* loader();
  // Text, string and font values all arrive as const char*, so only the handler that is called
  // tells them apart.
  void onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) override;
  void onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) override;
  void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* key, int value, Reader* reader) override;
  // The base handlers apply common keys such as "color", so a key neither taken nor forwarded here
  // is dropped without the base's warning.
  void onHandlePropTypeColor3(Node* node, Node* parent, const char* key, Color3B value, Reader* reader) override;
};

}  // namespace engine
