#pragma once

#include <zo/ui/NodeV3Loader.hpp>

namespace zo {

/// The scene-file loader of clipping rectangles: "clippingEnabled", and "contentSize", which
/// sets the clipping region (origin 0, 0) as well as the content size.
class ClippingRectangleNodeLoader : public NodeV3Loader {
 public:
  static ClippingRectangleNodeLoader* loader();

  engine::Node* createNode(engine::Node* parent, engine::Reader* reader) override;
  void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key, bool value,
                             engine::Reader* reader) override;
  void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* key, engine::Size value,
                            engine::Reader* reader) override;
};

}  // namespace zo
