#include "data/Persistable.hpp"

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

std::string Persistable::pathOf(const std::string& name) {
  return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

bool Persistable::save(const std::string& name) {
  const std::string path = pathOf(name);
  engine::log("Save Path: %s", path.c_str());
  // Keyed by the whole path: the writable folder is read at every save, as the name alone would
  // keep writing to the folder of the first save.
  auto& file = files_[path];
  if (!file) file = std::make_unique<DurableFile>(path);
  return file->write(toJSON());
}

bool Persistable::load(const std::string& name) {
  const std::string path = pathOf(name);
  engine::log("Load Path: %s", path.c_str());
  auto* files = engine::FileUtils::getInstance();
  const std::string text = files->isFileExist(path) ? files->getStringFromFile(path) : std::string();
  return initFromJSON(text);
}
