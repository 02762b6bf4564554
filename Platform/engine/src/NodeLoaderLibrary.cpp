/*
 * Maps class names to the loaders that Reader uses to build nodes. The library owns one reference
 * to a loader for as long as it is registered: registering retains, while replacing,
 * unregistering, purging and destruction release. There is one shared library filled with the
 * default loaders, and separate ones can be made empty or filled.
 */
#include <engine/NodeLoaderLibrary.hpp>

#include <engine/ButtonLoader.hpp>
#include <engine/ClippingRectangleNodeLoader.hpp>
#include <engine/ControlButtonLoader.hpp>
#include <engine/Create.hpp>
#include <engine/LabelLoader.hpp>
#include <engine/LayerColorLoader.hpp>
#include <engine/LayerLoader.hpp>
#include <engine/Scale9SpriteLoader.hpp>
#include <engine/SpriteLoader.hpp>
#include <engine/TextLoader.hpp>
#include <engine/WidgetLoader.hpp>

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
  // The language runs this initializer once, even when several threads make the first call
  // together, so callers see the library with its defaults registered.
  static NodeLoaderLibrary* shared = [] {
    auto* library = new NodeLoaderLibrary();  // never released
    library->registerDefaultNodeLoaders();
    return library;
  }();
  return shared;
}

// Gives an empty library: getNodeLoader finds nothing until loaders are registered.
NodeLoaderLibrary* NodeLoaderLibrary::library() {
  return createWithInit<NodeLoaderLibrary>([](NodeLoaderLibrary*) { return true; });
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
  NodeLoaderLibrary* l = library();
  if (l) l->registerDefaultNodeLoaders();
  return l;
}

NodeLoaderLibrary::~NodeLoaderLibrary() { purge(); }

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
  registerNodeLoader("Node", createWithInit<NodeLoader>([](NodeLoader*) { return true; }));
  registerNodeLoader("Layer", LayerLoader::loader());
  registerNodeLoader("LayerColor", LayerColorLoader::loader());
  registerNodeLoader("Sprite", SpriteLoader::loader());
  registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
  registerNodeLoader("Label", LabelLoader::loader());
  registerNodeLoader("Widget", WidgetLoader::loader());
  registerNodeLoader("Button", ButtonLoader::loader());
  registerNodeLoader("Text", TextLoader::loader());
  registerNodeLoader("ClippingRectangleNode", ClippingRectangleNodeLoader::loader());
  registerNodeLoader("ControlButton", ControlButtonLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
  if (!loader) return;
  // Retained before the old loader is released, so registering the same loader again under its
  // name cannot destroy it in between.
  loader->retain();
  auto [it, inserted] = loaders_.try_emplace(className, loader);
  // try_emplace leaves an existing entry untouched, so a name already in use has its loader
  // swapped here; the last registration wins.
  if (!inserted) {
    it->second->release();
    it->second = loader;
  }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
  auto it = loaders_.find(className);
  if (it == loaders_.end()) return;
  it->second->release();
  loaders_.erase(it);
}

// The pointer is borrowed: a caller that needs it after the name is unregistered or replaced must
// retain it. An unknown name gives nullptr.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
  auto it = loaders_.find(className);
  return it == loaders_.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge() {
  for (auto& [name, loader] : loaders_) loader->release();
  loaders_.clear();
}

}  // namespace engine
