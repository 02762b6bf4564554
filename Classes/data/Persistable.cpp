#include "data/Persistable.hpp"

#include "utils/JSONUtils.hpp"

#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

#include <nlohmann/json.hpp>

std::string Persistable::pathOf(const std::string& name) {
  return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

bool Persistable::save(const std::string& name) {
  // The writable folder is read at every save: the file goes to the folder of the moment.
  const std::string path = pathOf(name);
  engine::log("Save Path: %s", path.c_str());
  return engine::DurableFile(path).writeAsync(toJSON());
}

bool Persistable::load(const std::string& name) {
  const std::string path = pathOf(name);
  engine::log("Load Path: %s", path.c_str());
  const engine::DurableFile file(path);
  const bool exists = file.exists();
  const std::string text = exists ? file.read() : std::string();
  const bool loaded = initFromJSON(text);
  // What the object could not use is kept for inspection before the next save replaces it: text
  // that is not JSON (or nests deeper than the game reads) and text that the object refused.
  const bool readable = !engine::jsonNestsDeeperThan(text, JSONUtils::MaxNesting) && nlohmann::json::accept(text);
  if (exists && (!loaded || !readable)) {
    engine::logWithPriority(engine::LogPriority::Error, "Persistable", "%s could not be read; kept as %s.corrupt",
                            path.c_str(), path.c_str());
    file.keepAsCorrupt();
  }
  return loaded;
}
