#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Scale9Sprite.hpp>

namespace engine {

/// The scene-file loader of Scale9Sprite nodes.
class Scale9SpriteLoader : public NodeLoaderFor<Scale9Sprite, NodeLoader> {
 public:
  static Scale9SpriteLoader* loader();
  void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                   Reader* reader) override;
  void onHandlePropTypeFloat(Node* node, Node* parent, const char* key, float value, Reader* reader) override;
  void onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) override;
};

}  // namespace engine
