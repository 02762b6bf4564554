#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Layer.hpp>

namespace engine {

/// The scene-file loader of Layer nodes.
class LayerLoader : public NodeLoaderFor<Layer, NodeLoader> {
 public:
  static LayerLoader* loader();
};

}  // namespace engine
