#pragma once

// The run functions of the targets, one source file each; Targets.cpp names them.

#include <string_view>

namespace fuzz {

void runSavedBoard(std::string_view input);
void runSavedGame(std::string_view input);
void runLevelData(std::string_view input);
void runSettingsFile(std::string_view input);
void runSceneFile(std::string_view input);
void runPlist(std::string_view input);
void runSpriteSheet(std::string_view input);
void runBridgeReplies(std::string_view input);
void runHostEvents(std::string_view input);
void runUtf16(std::string_view input);

}  // namespace fuzz
