#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>

#include <algorithm>

#include <engine/AnimationManager.hpp>
#include <engine/Button.hpp>
#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Reader.hpp>
#include <engine/SpriteFrame.hpp>
#include <engine/SpriteFrameCache.hpp>
#include <engine/Texture2D.hpp>
#include <engine/TextureCache.hpp>

namespace zo {
namespace {

using detail::isKey;
using engine::Button;

bool isStateFlag(const char* key) {
  return isKey(key, "normalSpriteFrameEnabled") || isKey(key, "pressedSpriteFrameEnabled") ||
         isKey(key, "disabledSpriteFrameEnabled");
}

}  // namespace

UiButtonLoader* UiButtonLoader::loader() {
  return engine::createWithInit<UiButtonLoader>([](UiButtonLoader*) { return true; });
}

engine::Node* UiButtonLoader::createNode(engine::Node*, engine::Reader*) { return Button::create(); }

void UiButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                                           engine::Reader* reader) {
  if (isStateFlag(key)) {
    spriteFrameEnabled = value;
    return;
  }
  if (isKey(key, "scale9Enabled") || isKey(key, "pressedActionEnabled")) {
    if (auto* button = detail::nodeAs<Button>(node)) {
      if (isKey(key, "scale9Enabled")) return button->setScale9Enabled(value);
      return button->setPressedActionEnabled(value);
    }
  }
  UiWidgetLoader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

engine::SpriteFrame* UiButtonLoader::parsePropTypeSpriteFrame(engine::Node* node, engine::Node*, engine::Reader* reader,
                                                              const char* key) {
  const std::string sheet = reader->readCachedString();
  const std::string file = reader->readCachedString();
  if (!spriteFrameEnabled || file.empty()) {
    // Nothing to load for this state: a stale name must not stand in for it.
    if (file.empty()) pendingTextureName.clear();
    return nullptr;
  }
  engine::SpriteFrame* frame = nullptr;
  if (!sheet.empty()) {
    const std::string sheetPath = reader->getResourceRootPath() + sheet;
    auto& loaded = reader->getLoadedSpriteSheets();
    if (!loaded.count(sheetPath)) {
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath);
      loaded.insert(sheetPath);
    }
    frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
    pendingTextureName = file;
    pendingTextureKind = 1;
  } else {
    const std::string path = reader->getResourceRootPath() + file;
    pendingTextureName = path;
    pendingTextureKind = 0;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path)) {
      frame =
          engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
      frame->setName(path);
    }
  }
  const auto& animated = reader->getAnimatedProperties();
  if (frame && std::find(animated.begin(), animated.end(), key) != animated.end()) {
    reader->getAnimationManager()->setBaseValue(frame, node, key);
  }
  return frame;
}

void UiButtonLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* key,
                                                 engine::SpriteFrame* value, engine::Reader* reader) {
  const bool normal = isKey(key, "normalSpriteFrame");
  const bool pressed = isKey(key, "pressedSpriteFrame");
  const bool disabled = isKey(key, "disabledSpriteFrame");
  if (normal || pressed || disabled) {
    if (auto* button = detail::nodeAs<Button>(node)) {
      if (!spriteFrameEnabled || pendingTextureName.empty()) return;
      const auto kind = static_cast<engine::Widget::TextureResType>(pendingTextureKind);
      if (normal) return button->loadTextureNormal(pendingTextureName, kind);
      if (pressed) return button->loadTexturePressed(pendingTextureName, kind);
      return button->loadTextureDisabled(pendingTextureName, kind);
    }
  }
  NodeLoader::onHandlePropTypeSpriteFrame(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* key,
                                            const char* value, engine::Reader* reader) {
  if (isKey(key, "titleText")) {
    if (auto* button = detail::nodeAs<Button>(node)) return button->setTitleText(value);
  }
  UiWidgetLoader::onHandlePropTypeString(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* key,
                                             const char* value, engine::Reader* reader) {
  if (isKey(key, "titleFontName")) {
    if (auto* button = detail::nodeAs<Button>(node)) return button->setTitleFontName(value);
  }
  UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* key, float value,
                                                engine::Reader* reader) {
  if (isKey(key, "titleFontSize")) {
    if (auto* button = detail::nodeAs<Button>(node)) return button->setTitleFontSize(value);
  }
  UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key,
                                            engine::Color3B value, engine::Reader* reader) {
  if (isKey(key, "titleColor")) {
    if (auto* button = detail::nodeAs<Button>(node)) return button->setTitleColor(value);
  }
  UiWidgetLoader::onHandlePropTypeColor3(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* key,
                                           engine::Vec2 value, engine::Reader* reader) {
  if (isKey(key, "titleAnchorPoint")) {
    if (auto* button = detail::nodeAs<Button>(node)) {
      if (engine::Label* title = button->getTitleLabel()) title->setAnchorPoint(value);
      return;
    }
  }
  UiWidgetLoader::onHandlePropTypePoint(node, parent, key, value, reader);
}

void UiButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* key, float value,
                                           engine::Reader* reader) {
  if (isKey(key, "zoomScale")) {
    if (auto* button = detail::nodeAs<Button>(node)) return button->setZoomScale(value);
  }
  UiWidgetLoader::onHandlePropTypeFloat(node, parent, key, value, reader);
}

}  // namespace zo
