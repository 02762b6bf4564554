#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/ClippingRectangleNode.hpp>

namespace engine {

/// The scene-file loader of ClippingRectangleNode nodes.
class ClippingRectangleNodeLoader : public NodeLoaderFor<ClippingRectangleNode, NodeLoader> {
 public:
  static ClippingRectangleNodeLoader* loader();
};

}  // namespace engine
