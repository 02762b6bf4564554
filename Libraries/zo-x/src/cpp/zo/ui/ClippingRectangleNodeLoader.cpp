/*
 * Creates clipping rectangles for the scene reader and applies two properties to them. Each
 * handler tests the key first, then the node's type, and passes what it does not consume to
 * NodeV3Loader.
 */
#include <zo/ui/ClippingRectangleNodeLoader.hpp>
#include <zo/ui/detail/LoaderKeys.hpp>

#include <engine/ClippingRectangleNode.hpp>
#include <engine/Create.hpp>

namespace zo {

using engine::ClippingRectangleNode;

ClippingRectangleNodeLoader* ClippingRectangleNodeLoader::loader() {
  return engine::createWithInit<ClippingRectangleNodeLoader>([](ClippingRectangleNodeLoader*) { return true; });
}

engine::Node* ClippingRectangleNodeLoader::createNode(engine::Node*, engine::Reader*) {
  return ClippingRectangleNode::create();
}

void ClippingRectangleNodeLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* key,
                                                        bool value, engine::Reader* reader) {
  if (detail::isKey(key, "clippingEnabled")) {
    if (auto* clipping = detail::nodeAs<ClippingRectangleNode>(node)) return clipping->setClippingEnabled(value);
  }
  NodeV3Loader::onHandlePropTypeCheck(node, parent, key, value, reader);
}

void ClippingRectangleNodeLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* key,
                                                       engine::Size value, engine::Reader* reader) {
  // Unlike the check handler this one does not return after a match: only the clipping region is
  // set here, so the base handler must still get the key to apply the size itself. A size of 200 x
  // 100 gives the region (0, 0, 200, 100).
  if (detail::isKey(key, "contentSize")) {
    if (auto* clipping = detail::nodeAs<ClippingRectangleNode>(node)) {
      clipping->setClippingRegion(engine::Rect(engine::Vec2::ZERO, value));
    }
  }
  NodeV3Loader::onHandlePropTypeSize(node, parent, key, value, reader);
}

}  // namespace zo
