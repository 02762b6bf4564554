/*
 * Creates plain nodes and applies scene-file properties to them. Reader calls loadNode for a node
 * description, then picks a handler by the property's kind; the handler compares the key with the
 * names it knows and calls the matching setter. A key without a match ends in unknown, which logs
 * a warning and leaves the node as it was, so an odd property does not stop the reading.
 * parsePropTypeSpriteFrame works differently: it takes two strings from the reader's queue, which
 * must have been filled just before the call.
 */
#include <engine/NodeLoader.hpp>

#include <engine/AnimationManager.hpp>
#include <engine/Log.hpp>
#include <engine/Node.hpp>
#include <engine/Reader.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

#include <cstring>

namespace engine {
namespace {
// Compares the characters, not the pointers, and is case-sensitive. Both arguments must be
// non-null and NUL-terminated.
bool is(const char* key, const char* name) { return std::strcmp(key, name) == 0; }
}  // namespace

Node* NodeLoader::loadNode(Node* parent, Reader* reader) { return createNode(parent, reader); }

// The node is returned without an extra retain; Reader::readNode retains it right away and holds
// it while the subtree is read.
Node* NodeLoader::createNode(Node*, Reader*) { return Node::create(); }

// Logs at warning level because the reading goes on without the property. The key goes to a %s, so
// it must be NUL-terminated.
void NodeLoader::unknown(const char* kind, const char* key) const {
  logWithPriority(LogPriority::Warn, kLogTag, "NodeLoader: unknown %s property '%s'", kind, key);
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const char* key, bool value, Reader*) {
  if (is(key, "visible")) return node->setVisible(value);
  if (is(key, "cascadeOpacityEnabled")) return node->setCascadeOpacityEnabled(value);
  if (is(key, "cascadeColorEnabled")) return node->setCascadeColorEnabled(value);
  unknown("bool", key);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const char* key, int value, Reader*) {
  if (is(key, "tag")) return node->setTag(value);
  if (is(key, "localZOrder")) return node->setLocalZOrder(value);
  unknown("int", key);
}

// A labeled integer takes the same path as a plain one, so "tag" and "localZOrder" work with
// either kind.
void NodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* key, int value, Reader* reader) {
  onHandlePropTypeInteger(node, parent, key, value, reader);
}

// "rotation" is accepted here and in the degrees handler, so both kinds set it to the same effect.
void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const char* key, float value, Reader*) {
  if (is(key, "rotation")) return node->setRotation(value);
  if (is(key, "scale")) return node->setScale(value);
  unknown("float", key);
}

// The reader has already multiplied the value by its resolution scale where the file asked for
// that, so it must not be scaled again here.
void NodeLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) {
  onHandlePropTypeFloat(node, parent, key, value, reader);
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const char* key, float value, Reader*) {
  if (is(key, "rotation")) return node->setRotation(value);
  unknown("degrees", key);
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const char* key, unsigned char value, Reader*) {
  if (is(key, "opacity")) return node->setOpacity(value);
  unknown("byte", key);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const char* key, Color3B value, Reader*) {
  if (is(key, "color")) return node->setColor(value);
  unknown("color3", key);
}

// A "position" that comes as a point is used as written; corners, units and percentages are
// resolved for the position kind alone.
void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const char* key, Vec2 value, Reader*) {
  if (is(key, "anchorPoint")) return node->setAnchorPoint(value);
  if (is(key, "position")) return node->setPosition(value);
  unknown("point", key);
}

// The value is final: the reader has already worked out the corner, the units and the parent's
// container size.
void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const char* key, Vec2 value, Reader*) {
  if (is(key, "position")) return node->setPosition(value);
  unknown("position", key);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const char* key, Size value, Reader*) {
  if (is(key, "contentSize")) return node->setContentSize(value);
  unknown("size", key);
}

// Points to two floats, x then y, in a local array of the reader; the pointer must not be kept
// after the call.
void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const char* key, float* value, Reader*) {
  if (is(key, "scale")) return node->setScale(value[0], value[1]);
  unknown("scaleLock", key);
}

void NodeLoader::onHandlePropTypeText(Node*, Node*, const char* key, const char*, Reader*) { unknown("text", key); }

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const char* key, const char* value, Reader*) {
  if (is(key, "name")) return node->setName(value);
  unknown("string", key);
}

void NodeLoader::onHandlePropTypeFontTTF(Node*, Node*, const char* key, const char*, Reader*) {
  unknown("fontName", key);
}
// By the time this warns, the reader has already run parsePropTypeSpriteFrame, so the sheet or
// image has been requested even though the frame is dropped.
void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const char* key, SpriteFrame*, Reader*) {
  unknown("spriteFrame", key);
}
void NodeLoader::onHandlePropTypeTexture(Node*, Node*, const char* key, Texture2D*, Reader*) {
  unknown("texture", key);
}
void NodeLoader::onHandlePropTypeFlip(Node*, Node*, const char* key, bool*, Reader*) { unknown("flip", key); }
void NodeLoader::onHandlePropTypeBlendFunc(Node*, Node*, const char* key, BlendFunc, Reader*) {
  unknown("blendFunc", key);
}
// A resolved menu selector means something only to widget loaders; here it is a placeholder.
void NodeLoader::onHandlePropTypeBlock(Node*, Node*, const char*, BlockData*, Reader*) {}
void NodeLoader::onHandlePropTypeBlockControl(Node*, Node*, const char* key, BlockControlData*, Reader*) {
  unknown("blockControl", key);
}

SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node* node, Node*, Reader* reader, const char* key) {
  // Sheet first, then file: this is the order in which Reader::Property::spriteFrame queues them.
  // Both are taken before the early return, so an empty file name does not leave the sheet name in
  // the queue.
  const std::string sheet = reader->readCachedString();
  const std::string file = reader->readCachedString();
  if (file.empty()) return nullptr;
  SpriteFrame* frame = nullptr;
  if (!sheet.empty()) {
    const std::string sheetPath = reader->getResourceRootPath() + sheet;
    auto& loaded = reader->getLoadedSpriteSheets();
    // The set is keyed by the full sheet path, so a second frame from the same sheet goes straight
    // to the lookup by name.
    if (!loaded.count(sheetPath)) {
      SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath);
      loaded.insert(sheetPath);
    }
    frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
  } else {
    // Without a sheet, the file is an image of its own. The root path is joined as it stands:
    // "ui/" and "a.png" give "ui/a.png", and no separator is added.
    const std::string path = reader->getResourceRootPath() + file;
    if (Texture2D* texture = TextureCache::getInstance()->addImage(path)) {
      // The frame covers the whole texture and is named after the file without the root path.
      frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
      frame->setName(file);
    }
  }
  return frame;
}

}  // namespace engine
