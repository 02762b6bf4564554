#pragma once

#include <zo/ui/UiButtonLoader.hpp>

namespace zo {

/// The button loader of the library button (detail::ButtonEx), with one key of its own:
/// "pressedSpriteFrameBrightness" (the pressed image's HSV brightness).
class ButtonLoader : public UiButtonLoader {
 public:
  static ButtonLoader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* key, float value,
                             engine::Reader* reader) override;
};

}  // namespace zo
