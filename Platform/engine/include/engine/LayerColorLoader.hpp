#pragma once

#include <engine/LayerLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/LayerColor.hpp>

namespace engine {

/// The scene-file loader of LayerColor nodes.
class LayerColorLoader : public NodeLoaderFor<LayerColor, LayerLoader> {
 public:
  static LayerColorLoader* loader();
};

}  // namespace engine
