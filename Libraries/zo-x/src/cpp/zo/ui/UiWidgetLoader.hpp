#pragma once

#include <zo/ui/NodeV3Loader.hpp>

namespace zo {

/// The scene-file loader of widgets: the widget flags, percent position and size ("positionType"
/// and "sizeType" 1: the current position or size as a fraction of the parent's container
/// size; an axis of size 0 gets 0, after an assertion line), and "block", which attaches the
/// handler waiting in UiWidgetCallback (the touch slot first) and empties its slot. A key that
/// reaches a node that is not a widget is reported and goes on to the base loader.
class UiWidgetLoader : public NodeV3Loader {
 public:
  static UiWidgetLoader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                             engine::Reader* reader) override;
  void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* key, int value,
                                      engine::Reader* reader) override;
  void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* key, engine::BlockData* value,
                             engine::Reader* reader) override;
};

}  // namespace zo
