/*
 * Applies named properties, handed over by a Reader, to nodes by calling the matching setter. The
 * property's type chooses the handler and the key chooses the setter; a key that a handler does
 * not know goes on to the base loader with its arguments unchanged, while a known key stops there.
 * The block control handler is the exception, as it ignores the key. The node is downcast with
 * static_cast, which checks nothing at run time, so a loader has to be paired with the node class
 * it casts to. No handler keeps state between calls.
 */
#include <engine/ButtonLoader.hpp>
#include <engine/ClippingRectangleNodeLoader.hpp>
#include <engine/ControlButtonLoader.hpp>
#include <engine/LabelLoader.hpp>
#include <engine/LayerColorLoader.hpp>
#include <engine/LayerLoader.hpp>
#include <engine/Scale9SpriteLoader.hpp>
#include <engine/SpriteLoader.hpp>
#include <engine/TextLoader.hpp>
#include <engine/WidgetLoader.hpp>

#include <cstring>

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Scale9Sprite.hpp>
#include <engine/SpriteFrame.hpp>

namespace engine {
namespace {

// Compares the text, not the pointers, so a key read from data matches a literal at another
// address. The match is exact and case-sensitive: "fontsize" is not "fontSize". Both arguments
// must be non-null, as strcmp requires.
bool is(const char* key, const char* name) { return std::strcmp(key, name) == 0; }

// The loaders need no setup of their own, so the init callback ignores its object and reports
// success. L cannot be deduced from an argument, so callers have to name it.
template <typename L>
L* makeLoader() {
  return createWithInit<L>([](L*) { return true; });
}

}  // namespace

// WidgetLoader is also where ButtonLoader and TextLoader send keys they do not know, and
// LayerLoader plays that part for ControlButtonLoader.
LayerLoader* LayerLoader::loader() { return makeLoader<LayerLoader>(); }
LayerColorLoader* LayerColorLoader::loader() { return makeLoader<LayerColorLoader>(); }
WidgetLoader* WidgetLoader::loader() { return makeLoader<WidgetLoader>(); }
ClippingRectangleNodeLoader* ClippingRectangleNodeLoader::loader() { return makeLoader<ClippingRectangleNodeLoader>(); }

// --- Sprite -----------------------------------------------------------------------------------

SpriteLoader* SpriteLoader::loader() { return makeLoader<SpriteLoader>(); }

// A null frame still counts as handled: the sprite keeps the frame it had, and the base loader
// does not see the key.
void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                               Reader* reader) {
  if (is(key, "spriteFrame")) {
    if (value) static_cast<Sprite*>(node)->setSpriteFrame(value);
    return;
  }
  NodeLoader::onHandlePropTypeSpriteFrame(node, parent, key, value, reader);
}

// The value points to two flags, horizontal first and vertical second, so {true, false} mirrors
// the sprite along x only. Both setters are called each time, so a false flag also undoes an
// earlier flip.
void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const char* key, bool* value, Reader* reader) {
  if (is(key, "flip")) {
    static_cast<Sprite*>(node)->setFlippedX(value[0]);
    static_cast<Sprite*>(node)->setFlippedY(value[1]);
    return;
  }
  NodeLoader::onHandlePropTypeFlip(node, parent, key, value, reader);
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* key, BlendFunc value,
                                             Reader* reader) {
  // Returning the setter's void result applies the value and leaves the handler in one statement;
  // without the return, the key would go on to the base loader as well. The form compiles only
  // while the setter returns void.
  if (is(key, "blendFunc")) return static_cast<Sprite*>(node)->setBlendFunc(value);
  NodeLoader::onHandlePropTypeBlendFunc(node, parent, key, value, reader);
}

// --- Scale9Sprite -----------------------------------------------------------------------------

Scale9SpriteLoader* Scale9SpriteLoader::loader() { return makeLoader<Scale9SpriteLoader>(); }

// The key is the same as in SpriteLoader, but the cast is to Scale9Sprite and the fallback goes
// straight to NodeLoader, so SpriteLoader's handling is not reached from here. The rule for a null
// frame is therefore repeated.
void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                                     Reader* reader) {
  if (is(key, "spriteFrame")) {
    if (value) static_cast<Scale9Sprite*>(node)->setSpriteFrame(value);
    return;
  }
  NodeLoader::onHandlePropTypeSpriteFrame(node, parent, key, value, reader);
}

// The four insets arrive as separate properties, one per call, and each call changes one side
// only. The cast comes before the key is known, but the pointer is used only once a key matches.
void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* key, float value, Reader* reader) {
  auto* s = static_cast<Scale9Sprite*>(node);
  if (is(key, "insetLeft")) return s->setInsetLeft(value);
  if (is(key, "insetTop")) return s->setInsetTop(value);
  if (is(key, "insetRight")) return s->setInsetRight(value);
  if (is(key, "insetBottom")) return s->setInsetBottom(value);
  NodeLoader::onHandlePropTypeFloat(node, parent, key, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) {
  if (is(key, "preferredSize")) return static_cast<Scale9Sprite*>(node)->setPreferredSize(value);
  NodeLoader::onHandlePropTypeSize(node, parent, key, value, reader);
}

// --- Label ------------------------------------------------------------------------------------

LabelLoader* LabelLoader::loader() { return makeLoader<LabelLoader>(); }

// Text is accepted under "string" both here and in onHandlePropTypeString, because the two
// property types reach different handlers. Dropping either one would send that type's text to
// NodeLoader instead of the label.
void LabelLoader::onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader) {
  if (is(key, "string")) return static_cast<Label*>(node)->setString(value);
  NodeLoader::onHandlePropTypeText(node, parent, key, value, reader);
}

void LabelLoader::onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) {
  if (is(key, "string")) return static_cast<Label*>(node)->setString(value);
  NodeLoader::onHandlePropTypeString(node, parent, key, value, reader);
}

void LabelLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value,
                                          Reader* reader) {
  if (is(key, "fontName")) return static_cast<Label*>(node)->setFontName(value);
  NodeLoader::onHandlePropTypeFontTTF(node, parent, key, value, reader);
}

// The size is applied exactly as it arrives; any scaling has to be done before this call.
void LabelLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) {
  if (is(key, "fontSize")) return static_cast<Label*>(node)->setFontSize(value);
  NodeLoader::onHandlePropTypeFloatScale(node, parent, key, value, reader);
}

// The label takes its dimensions as two numbers, so the Size is split here: 200 by 50 becomes
// setDimensions(200, 50).
void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) {
  if (is(key, "dimensions")) return static_cast<Label*>(node)->setDimensions(value.width, value.height);
  NodeLoader::onHandlePropTypeSize(node, parent, key, value, reader);
}

// The integers are the numeric values of the enumerators and are cast as they stand. Renumbering
// TextHAlignment, TextVAlignment or Label::Overflow would therefore change the meaning of existing
// data.
void LabelLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* key, int value, Reader* reader) {
  auto* label = static_cast<Label*>(node);
  if (is(key, "horizontalAlignment")) return label->setHorizontalAlignment(static_cast<TextHAlignment>(value));
  if (is(key, "verticalAlignment")) return label->setVerticalAlignment(static_cast<TextVAlignment>(value));
  if (is(key, "overflow")) return label->setOverflow(static_cast<Label::Overflow>(value));
  NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, key, value, reader);
}

// Two key names lead to the same setter, so if both are present the one handled later wins. The
// property has no alpha channel, so full opacity is filled in: (10, 20, 30) becomes (10, 20, 30,
// 255).
void LabelLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* key, Color3B value, Reader* reader) {
  if (is(key, "textColor") || is(key, "fontColor")) return static_cast<Label*>(node)->setTextColor(Color4B(value, 255));
  NodeLoader::onHandlePropTypeColor3(node, parent, key, value, reader);
}

// --- Button and Text --------------------------------------------------------------------------

ButtonLoader* ButtonLoader::loader() { return makeLoader<ButtonLoader>(); }

// Unknown keys go to WidgetLoader, not directly to NodeLoader; skipping that step would lose
// whatever the widget level handles.
void ButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value,
                                          Reader* reader) {
  if (is(key, "titleText")) return static_cast<Button*>(node)->setTitleText(value);
  WidgetLoader::onHandlePropTypeString(node, parent, key, value, reader);
}

TextLoader* TextLoader::loader() { return makeLoader<TextLoader>(); }

// The keys here and in the next three handlers equal LabelLoader's, but the node is a Text and the
// fallback is WidgetLoader, so the two sets of handlers cannot stand in for each other.
void TextLoader::onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value, Reader* reader) {
  if (is(key, "string")) return static_cast<Text*>(node)->setString(value);
  WidgetLoader::onHandlePropTypeText(node, parent, key, value, reader);
}

void TextLoader::onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) {
  if (is(key, "string")) return static_cast<Text*>(node)->setString(value);
  WidgetLoader::onHandlePropTypeString(node, parent, key, value, reader);
}

void TextLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value, Reader* reader) {
  if (is(key, "fontName")) return static_cast<Text*>(node)->setFontName(value);
  WidgetLoader::onHandlePropTypeFontTTF(node, parent, key, value, reader);
}

// Only the size is set here; the font name comes through onHandlePropTypeFontTTF as a separate
// property, so neither handler may rely on the other having run.
void TextLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value, Reader* reader) {
  if (is(key, "fontSize")) return static_cast<Text*>(node)->setFontSize(value);
  WidgetLoader::onHandlePropTypeFloatScale(node, parent, key, value, reader);
}

// --- ControlButton ----------------------------------------------------------------------------

ControlButtonLoader* ControlButtonLoader::loader() { return makeLoader<ControlButtonLoader>(); }

// The fallback for this loader is LayerLoader, so keys not meant for the button itself are treated
// as those of a layer.
void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* key, bool value, Reader* reader) {
  auto* b = static_cast<ControlButton*>(node);
  if (is(key, "enabled")) return b->setEnabled(value);
  if (is(key, "zoomOnTouchDown")) return b->setZoomOnTouchDown(value);
  LayerLoader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value,
                                                 Reader* reader) {
  // The title and its font, size and colour are set for State::NORMAL only. Keys are compared
  // whole, so a name with a state added to it would not match and would go to LayerLoader.
  if (is(key, "title")) return static_cast<ControlButton*>(node)->setTitleForState(value, ControlButton::State::NORMAL);
  LayerLoader::onHandlePropTypeString(node, parent, key, value, reader);
}

// Handles the same key as the string handler above, so a title reaches the button whichever of the
// two text types it was stored as.
void ControlButtonLoader::onHandlePropTypeText(Node* node, Node* parent, const char* key, const char* value,
                                               Reader* reader) {
  if (is(key, "title")) return static_cast<ControlButton*>(node)->setTitleForState(value, ControlButton::State::NORMAL);
  LayerLoader::onHandlePropTypeText(node, parent, key, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* key, const char* value,
                                                  Reader* reader) {
  if (is(key, "titleTTF"))
    return static_cast<ControlButton*>(node)->setTitleTTFForState(value, ControlButton::State::NORMAL);
  LayerLoader::onHandlePropTypeFontTTF(node, parent, key, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* key, float value,
                                                     Reader* reader) {
  if (is(key, "titleTTFSize")) {
    return static_cast<ControlButton*>(node)->setTitleTTFSizeForState(value, ControlButton::State::NORMAL);
  }
  LayerLoader::onHandlePropTypeFloatScale(node, parent, key, value, reader);
}

// The colour is passed on with its three channels, unlike in LabelLoader, where an alpha value is
// added.
void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* key, Color3B value,
                                                 Reader* reader) {
  if (is(key, "titleColor")) {
    return static_cast<ControlButton*>(node)->setTitleColorForState(value, ControlButton::State::NORMAL);
  }
  LayerLoader::onHandlePropTypeColor3(node, parent, key, value, reader);
}

// The frame goes to the button's background sprite, not to the button, so that sprite must exist
// before this property arrives. With a null frame the sprite is not even fetched, and the key
// still counts as handled.
void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* key, SpriteFrame* value,
                                                      Reader* reader) {
  if (is(key, "backgroundSpriteFrame")) {
    if (value) static_cast<ControlButton*>(node)->getBackgroundSprite()->setSpriteFrame(value);
    return;
  }
  LayerLoader::onHandlePropTypeSpriteFrame(node, parent, key, value, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* key, Size value, Reader* reader) {
  if (is(key, "preferredSize")) return static_cast<ControlButton*>(node)->setPreferredSize(value);
  LayerLoader::onHandlePropTypeSize(node, parent, key, value, reader);
}

// The key is not looked at, so each block control given to this loader is connected to the button,
// and nothing is passed to LayerLoader. Null data connects nothing.
void ControlButtonLoader::onHandlePropTypeBlockControl(Node* node, Node*, const char*, BlockControlData* value,
                                                       Reader*) {
  if (value)
    static_cast<ControlButton*>(node)->addHandler(value->target, value->selControlHandler, value->controlEvents);
}

}  // namespace engine
