#pragma once

#include <string>
#include <unordered_map>

#include <engine/Ref.hpp>

namespace engine {

class NodeLoader;

/// Loaders by scene-file class name (retained).
class NodeLoaderLibrary : public Ref {
 public:
  /// The shared library of the screens (with the default loaders).
  static NodeLoaderLibrary* getInstance();
  /// A fresh, autoreleased library with the engine's default loaders: "Node", "Layer",
  /// "LayerColor", "Sprite", "Scale9Sprite", "Label", "Widget", "Button", "Text",
  /// "ClippingRectangleNode", "ControlButton".
  static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
  static NodeLoaderLibrary* library();
  ~NodeLoaderLibrary() override;

  void registerDefaultNodeLoaders();
  /// Replaces a loader already registered under the name.
  void registerNodeLoader(const std::string& className, NodeLoader* loader);
  void unregisterNodeLoader(const std::string& className);
  NodeLoader* getNodeLoader(const std::string& className) const;
  void purge();

 private:
  std::unordered_map<std::string, NodeLoader*> loaders_;
};

}  // namespace engine
