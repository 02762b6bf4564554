/*
 * Builds on WidgetLoader rather than NodeLoader, since Text is a Widget, and overrides the
 * handlers for four property kinds: three arrive as C strings and the float scale as a number,
 * each with the key it belongs to.
 */
#pragma once

#include <engine/WidgetLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Text.hpp>

namespace engine {

/// The scene-file loader of Text nodes.
class TextLoader : public NodeLoaderFor<Text, WidgetLoader> {
 public:
  static TextLoader* loader();
  void onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
  void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) override;
};

}  // namespace engine
