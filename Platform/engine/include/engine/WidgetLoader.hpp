#pragma once

#include <engine/NodeLoader.hpp>
#include <engine/NodeLoaderFor.hpp>
#include <engine/Widget.hpp>

namespace engine {

/// The scene-file loader of Widget nodes.
class WidgetLoader : public NodeLoaderFor<Widget, NodeLoader> {
 public:
  static WidgetLoader* loader();
};

}  // namespace engine
