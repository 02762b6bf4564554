#include <engine/FileUtils.hpp>

#include "Runs.hpp"

namespace fuzz {

// No oracle beyond the sanitizers (the engine writes no property lists).
void runPlist(std::string_view input) { engine::FileUtils::getInstance()->getValueMapFromData(std::string(input)); }

}  // namespace fuzz
