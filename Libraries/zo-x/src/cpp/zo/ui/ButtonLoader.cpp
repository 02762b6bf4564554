/*
 * Builds library buttons for the scene reader and routes one float key to them. Every other float
 * key, and that key on a node that is not a ButtonEx, falls through to UiButtonLoader.
 */
#include <zo/ui/ButtonLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>

#include <engine/Create.hpp>

namespace zo {

ButtonLoader* ButtonLoader::loader() {
  return engine::createWithInit<ButtonLoader>([](ButtonLoader*) { return true; });
}

engine::Node* ButtonLoader::createNode(engine::Node*, engine::Reader*) { return detail::ButtonEx::create(); }

void ButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* key, float value,
                                         engine::Reader* reader) {
  if (detail::isKey(key, "pressedSpriteFrameBrightness")) {
    // Returning here keeps the base handler from seeing a key that is already consumed.
    if (auto* button = detail::nodeAs<detail::ButtonEx>(node)) return button->pressedStateBrightness(value);
  }
  UiButtonLoader::onHandlePropTypeFloat(node, parent, key, value, reader);
}

}  // namespace zo
