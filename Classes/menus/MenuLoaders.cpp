/*
 * Sets up the table from scene-file class names to loaders and reports a root of the wrong class.
 * A menu takes a library from newMenuLoaderLibrary(), adds its own root class and hands it to
 * readRoot(), whose cast calls reportWrongRoot() on a mismatch.
 */
#include "menus/MenuLoaders.hpp"

#include "common/MultilingualButton.hpp"
#include "common/MultilingualLabel.hpp"
#include "common/SceneNodeLoader.hpp"

#include <zo/ui/GenericLoader.hpp>
#include <zo/ui/UiButtonLoader.hpp>
#include <zo/ui/UiTextLoader.hpp>
#include <zo/ui/detail/ButtonEx.hpp>

#include <engine/Log.hpp>

namespace menus {

engine::NodeLoaderLibrary* newMenuLoaderLibrary() {
  auto* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  library->registerNodeLoader("ButtonEx", zo::GenericLoader<zo::detail::ButtonEx, zo::UiButtonLoader>::loader<>());
  library->registerNodeLoader(ButtonClass, zo::UiButtonLoader::loader());
  library->registerNodeLoader("ZOButton", zo::UiButtonLoader::loader());
  library->registerNodeLoader(TextClass, zo::UiTextLoader::loader());
  return library;
}

// Works on the shared library as well as on a fresh one; call it before the file is read, or the
// localised nodes find no loader.
void addLocalisedLoaders(engine::NodeLoaderLibrary* library) {
  library->registerNodeLoader("MultilingualButton", SceneNodeLoader<MultilingualButton>::loader());
  library->registerNodeLoader("MultilingualLabel", SceneNodeLoader<MultilingualLabel>::loader());
}

void reportWrongRoot(const std::string& file) {
  engine::logWithPriority(engine::LogPriority::Error, "menus", "the scene file %s has a root of another class",
                          file.c_str());
  ENGINE_ASSERT(false, "scene root of the expected class");
}

}  // namespace menus
