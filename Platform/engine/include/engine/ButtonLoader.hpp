#pragma once

#include <engine/WidgetLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Button.hpp>

namespace engine {

/// The scene-file loader of Button nodes.
class ButtonLoader : public NodeLoaderFor<Button, WidgetLoader> {
 public:
  static ButtonLoader* loader();
  void onHandlePropTypeString(Node* node, Node* parent, const char* key, const char* value, Reader* reader) override;
};

}  // namespace engine
