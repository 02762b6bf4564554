#include <fuzz/Environment.hpp>

#include <engine/SpriteFrameCache.hpp>

#include "Runs.hpp"

namespace fuzz {

// The sheet as the game loads it, its texture named by the sheet (missing here: the frames have
// none). No oracle beyond the sanitizers.
void runSpriteSheet(std::string_view input) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(Environment::get().writeFile("sheet.plist", input));
}

}  // namespace fuzz
