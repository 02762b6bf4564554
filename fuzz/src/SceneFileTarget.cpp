#include <engine/NodeLoaderLibrary.hpp>
#include <engine/Reader.hpp>
#include <engine/Size.hpp>

#include "Runs.hpp"

namespace fuzz {

// No oracle beyond the sanitizers: the reader answers a tree or null, and throws nothing.
void runSceneFile(std::string_view input) {
  static engine::NodeLoaderLibrary* const library = [] {
    auto* l = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    l->retain();
    return l;
  }();
  auto* reader = new engine::Reader(library);
  reader->readNodeGraphFromString(std::string(input), nullptr, engine::Size(480, 320));
  reader->release();
}

}  // namespace fuzz
