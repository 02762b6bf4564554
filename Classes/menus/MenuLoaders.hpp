#pragma once

// The loader libraries of the menus' scene files: the engine's default loaders plus the
// library's button and text loaders under the class names the scene files use ("ButtonEx",
// "Button", "ZOButton", "Text"). Each dialog or row reads its file through a fresh library and
// registers its own root class in it.

#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>

#include <string>

namespace menus {

/// The engine's class names used as keys of the scene files.
inline constexpr const char* ButtonClass = "Button";
inline constexpr const char* TextClass = "Text";
inline constexpr const char* ClippingClass = "ClippingRectangleNode";

/// A fresh library (autoreleased) with the default loaders and the button and text loaders.
engine::NodeLoaderLibrary* newMenuLoaderLibrary();

void reportWrongRoot(const std::string& file);

/// The root as T, or null (with an error and an assertion line when it is of another class).
template <typename T>
T* castRoot(engine::Node* root, const std::string& file) {
  auto* typed = dynamic_cast<T*>(root);
  if (root != nullptr && typed == nullptr) reportWrongRoot(file);
  return typed;
}

/// Adds "MultilingualButton" and "MultilingualLabel".
void addLocalisedLoaders(engine::NodeLoaderLibrary* library);

/// Reads `file` through `library` and answers its root as T, or null.
template <typename T>
T* readRoot(engine::NodeLoaderLibrary* library, const std::string& file) {
  auto* reader = new engine::Reader(library);
  engine::Node* root = reader->readNodeGraphFromFile(file);
  reader->release();
  return castRoot<T>(root, file);
}

}  // namespace menus
