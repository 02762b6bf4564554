#pragma once

#include <engine/BlendFunc.hpp>
#include <engine/BlockControlData.hpp>
#include <engine/BlockData.hpp>
#include <engine/Color3B.hpp>
#include <engine/Ref.hpp>
#include <engine/Size.hpp>
#include <engine/Vec2.hpp>

namespace engine {

class Node;
class Reader;
class SpriteFrame;
class Texture2D;

/// Makes the nodes of one scene-file class and applies their properties. Each property kind
/// has a handler; the base handlers are the engine's defaults for the common keys
/// ("position", "anchorPoint", "contentSize", "scale", "rotation", "visible", "tag", "name",
/// "localZOrder", "color", "opacity") and write a warning for keys nobody knows. Subclasses
/// handle their own keys and pass the others on to their base.
class NodeLoader : public Ref {
 public:
  NodeLoader() = default;

  /// createNode, then the node is returned to the reader.
  virtual Node* loadNode(Node* parent, Reader* reader);
  /// A new autoreleased node.
  virtual Node* createNode(Node* parent, Reader* reader);

  virtual void onHandlePropTypeCheck(Node* node, Node* parent, const char* key, bool value, Reader* reader);
  virtual void onHandlePropTypeInteger(Node* node, Node* parent, const char* key, int value, Reader* reader);
  virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* key, int value, Reader* reader);
  virtual void onHandlePropTypeFloat(Node* node, Node* parent, const char* key, float value, Reader* reader);
  virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader);
  virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const char* key, float value, Reader* reader);
  virtual void onHandlePropTypeByte(Node* node, Node* parent, const char* key, unsigned char value, Reader* reader);
  virtual void onHandlePropTypeColor3(Node* node, Node* parent, const char* key, Color3B value, Reader* reader);
  virtual void onHandlePropTypePoint(Node* node, Node* parent, const char* key, Vec2 value, Reader* reader);
  virtual void onHandlePropTypePosition(Node* node, Node* parent, const char* key, Vec2 value, Reader* reader);
  virtual void onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader);
  /// Two floats (x, y).
  virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const char* key, float* value, Reader* reader);
  virtual void onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader);
  virtual void onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader);
  virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value, Reader* reader);
  virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                           Reader* reader);
  virtual void onHandlePropTypeTexture(Node* node, Node* parent, const char* key, Texture2D* value, Reader* reader);
  /// Two bools (x, y).
  virtual void onHandlePropTypeFlip(Node* node, Node* parent, const char* key, bool* value, Reader* reader);
  virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* key, BlendFunc value, Reader* reader);
  virtual void onHandlePropTypeBlock(Node* node, Node* parent, const char* key, BlockData* value, Reader* reader);
  virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const char* key, BlockControlData* value,
                                            Reader* reader);

  /// The sprite-frame parse: reads the sheet and the file with reader->readCachedString().
  virtual SpriteFrame* parsePropTypeSpriteFrame(Node* node, Node* parent, Reader* reader, const char* key);

 protected:
  void unknown(const char* kind, const char* key) const;
};

}  // namespace engine
