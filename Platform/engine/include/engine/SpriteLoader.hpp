/*
 * Extends the NodeLoader handlers for Sprite nodes with three property kinds, sprite frame, flip
 * and blend function, each handed over already typed, together with its node, parent, key and
 * reader.
 */
#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Sprite.hpp>

namespace engine {

/// The scene-file loader of Sprite nodes.
class SpriteLoader : public NodeLoaderFor<Sprite, NodeLoader> {
 public:
  static SpriteLoader* loader();
  void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                   Reader* reader) override;
  void onHandlePropTypeFlip(Node* node, Node* parent, const char* key, bool* value, Reader* reader) override;
  void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* key, BlendFunc value, Reader* reader) override;
};

}  // namespace engine
