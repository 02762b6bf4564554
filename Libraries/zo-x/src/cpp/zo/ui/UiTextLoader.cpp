#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>

#include <engine/Create.hpp>
#include <engine/Label.hpp>
#include <engine/Text.hpp>

namespace zo {
namespace {

using detail::isKey;
using engine::Text;

}  // namespace

UiTextLoader* UiTextLoader::loader() {
  return engine::createWithInit<UiTextLoader>([](UiTextLoader*) { return true; });
}

engine::Node* UiTextLoader::createNode(engine::Node*, engine::Reader*) { return Text::create(); }

void UiTextLoader::onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                                        engine::Reader* reader) {
  if (isKey(key, "string")) {
    if (auto* text = detail::nodeAs<Text>(node)) return text->setString(value);
  }
  UiWidgetLoader::onHandlePropTypeText(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* key, const char* value,
                                           engine::Reader* reader) {
  if (isKey(key, "fontName")) {
    if (auto* text = detail::nodeAs<Text>(node)) return text->setFontName(value);
  }
  UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* key, float value,
                                              engine::Reader* reader) {
  if (isKey(key, "fontSize")) {
    if (auto* text = detail::nodeAs<Text>(node)) return text->setFontSize(value);
  }
  UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* key,
                                          engine::Color3B value, engine::Reader* reader) {
  if (isKey(key, "textColor")) {
    if (auto* text = detail::nodeAs<Text>(node)) return text->setTextColor(engine::Color4B(value, 255));
  } else if (isKey(key, "shadowColor")) {
    shadowColor = value;
    return;
  } else if (isKey(key, "outlineColor")) {
    outlineColor = value;
    return;
  }
  UiWidgetLoader::onHandlePropTypeColor3(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* key, engine::Size value,
                                        engine::Reader* reader) {
  if (isKey(key, "textAreaSize")) {
    if (auto* text = detail::nodeAs<Text>(node)) return text->setTextAreaSize(value);
  }
  UiWidgetLoader::onHandlePropTypeSize(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* key, int value,
                                                  engine::Reader* reader) {
  const bool horizontal = isKey(key, "textHorizontalAlignment");
  const bool vertical = isKey(key, "textVerticalAlignment");
  const bool overflow = isKey(key, "overflow");
  if (horizontal || vertical || overflow) {
    if (auto* text = detail::nodeAs<Text>(node)) {
      if (horizontal) return text->setTextHorizontalAlignment(static_cast<engine::TextHAlignment>(value));
      if (vertical) return text->setTextVerticalAlignment(static_cast<engine::TextVAlignment>(value));
      return text->getVirtualRenderer()->setOverflow(static_cast<engine::Label::Overflow>(value));
    }
  }
  UiWidgetLoader::onHandlePropTypeIntegerLabeled(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                                         engine::Reader* reader) {
  if (isKey(key, "shadowEnabled")) {
    shadowEnabled = value;
    return;
  }
  if (isKey(key, "outlineEnabled")) {
    outlineEnabled = value;
    return;
  }
  const bool wrap = isKey(key, "wordWrap");
  const bool breaks = isKey(key, "lineBreakWithoutSpace");
  const bool touchScale = isKey(key, "touchScaleChangeEnabled");
  if (wrap || breaks || touchScale) {
    if (auto* text = detail::nodeAs<Text>(node)) {
      if (wrap) return text->getVirtualRenderer()->enableWrap(value);
      if (breaks) return text->getVirtualRenderer()->setLineBreakWithoutSpace(value);
      return text->setTouchScaleChangeEnabled(value);
    }
  }
  UiWidgetLoader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* key, unsigned char value,
                                        engine::Reader* reader) {
  if (isKey(key, "shadowOpacity")) {
    shadowOpacity = value;
    return;
  }
  if (isKey(key, "outlineOpacity")) {
    outlineOpacity = value;
    return;
  }
  UiWidgetLoader::onHandlePropTypeByte(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* key, engine::Vec2 value,
                                         engine::Reader* reader) {
  if (isKey(key, "shadowOffset")) {
    shadowOffset = value;
    return;
  }
  UiWidgetLoader::onHandlePropTypePoint(node, parent, key, value, reader);
}

void UiTextLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* key, int value,
                                           engine::Reader* reader) {
  const bool blur = isKey(key, "shadowBlurRadius");
  const bool outline = isKey(key, "outlineSize");
  if (blur || outline) {
    if (auto* text = detail::nodeAs<Text>(node)) {
      if (blur) {
        shadowBlurRadius = value;
        if (shadowEnabled) {
          text->enableShadow(engine::Color4B(shadowColor, shadowOpacity), engine::Size(shadowOffset.x, shadowOffset.y),
                             shadowBlurRadius);
        }
      } else {
        outlineSize = value;
        if (outlineEnabled) text->enableOutline(engine::Color4B(outlineColor, outlineOpacity), outlineSize);
      }
      return;
    }
  }
  UiWidgetLoader::onHandlePropTypeInteger(node, parent, key, value, reader);
}

}  // namespace zo
