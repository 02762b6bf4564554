#include <zo/ui/UiWidgetLoader.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>
#include <zo/ui/detail/UiWidgetCallback.hpp>

#include <engine/AnimationManager.hpp>
#include <engine/Create.hpp>
#include <engine/Reader.hpp>
#include <engine/Widget.hpp>

namespace zo {
namespace {

using detail::isKey;
using engine::Widget;

// value / extent, or 0 (after an assertion line) when the container has no extent.
float fraction(float value, float extent) {
  ENGINE_ASSERT(extent != 0, "a percent layout needs a container of some size");
  return extent != 0 ? value / extent : 0.0f;
}

engine::Vec2 fractions(float x, float y, const engine::Size& container) {
  return engine::Vec2(fraction(x, container.width), fraction(y, container.height));
}

}  // namespace

UiWidgetLoader* UiWidgetLoader::loader() {
  return engine::createWithInit<UiWidgetLoader>([](UiWidgetLoader*) { return true; });
}

engine::Node* UiWidgetLoader::createNode(engine::Node*, engine::Reader*) { return Widget::create(); }

void UiWidgetLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                                           engine::Reader* reader) {
  using Setter = void (*)(Widget*, bool);
  static const std::pair<const char*, Setter> kFlags[] = {
      {"bright", [](Widget* w, bool v) { w->setBright(v); }},
      {"enabled", [](Widget* w, bool v) { w->setEnabled(v); }},
      {"highlighted", [](Widget* w, bool v) { w->setHighlighted(v); }},
      {"touchEnabled", [](Widget* w, bool v) { w->setTouchEnabled(v); }},
      {"swallowTouches", [](Widget* w, bool v) { w->setSwallowTouches(v); }},
      {"propagateTouchEvents", [](Widget* w, bool v) { w->setPropagateTouchEvents(v); }},
      {"ignoreContentAdaptWithSize", [](Widget* w, bool v) { w->ignoreContentAdaptWithSize(v); }},
  };
  for (const auto& [name, set] : kFlags) {
    if (!isKey(key, name)) continue;
    if (auto* widget = detail::nodeAs<Widget>(node)) return set(widget, value);
    break;
  }
  NodeV3Loader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

void UiWidgetLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* key,
                                                    int value, engine::Reader* reader) {
  const bool position = isKey(key, "positionType");
  if (position || isKey(key, "sizeType")) {
    if (auto* widget = detail::nodeAs<Widget>(node)) {
      const engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
      if (position) {
        widget->setPositionType(static_cast<Widget::PositionType>(value));
        if (value == 1) {
          const engine::Vec2 p = widget->getPosition();
          widget->setPositionPercent(fractions(p.x, p.y, container));
        }
      } else {
        widget->setSizeType(static_cast<Widget::SizeType>(value));
        if (value == 1) {
          const engine::Size s = widget->getContentSize();
          widget->setSizePercent(fractions(s.width, s.height, container));
        }
      }
      return;
    }
  }
  NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, key, value, reader);
}

void UiWidgetLoader::onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* key,
                                           engine::BlockData* value, engine::Reader* reader) {
  if (isKey(key, "block")) {
    // No resolved handler: nothing is attached and both slots keep what they hold.
    if (!value) return;
    if (auto* widget = detail::nodeAs<Widget>(node)) {
      auto& pending = detail::UiWidgetCallback::getInstance();
      if (pending.getActiveTouchCallback()) {
        widget->addTouchEventListener(pending.getActiveTouchCallback());
        pending.getActiveTouchCallback() = nullptr;
      } else if (pending.getActiveClickCallback()) {
        widget->addClickEventListener(pending.getActiveClickCallback());
        pending.getActiveClickCallback() = nullptr;
      }
      return;
    }
  }
  NodeV3Loader::onHandlePropTypeBlock(node, parent, key, value, reader);
}

}  // namespace zo
