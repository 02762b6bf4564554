#include <fuzz/Target.hpp>

#include <fuzz/Environment.hpp>

#include <algorithm>

#include "Runs.hpp"

namespace fuzz {
namespace {

constexpr Target kTargets[] = {
    {"saved_board", runSavedBoard},        // the board string of the saved game
    {"saved_game", runSavedGame},          // "gamedata.json"
    {"level_data", runLevelData},          // "leveldata.json"
    {"settings_file", runSettingsFile},    // the game's settings store and the engine's
    {"scene_file", runSceneFile},          // "<name>.scene.json"
    {"plist", runPlist},                   // property lists ("strings.plist")
    {"sprite_sheet", runSpriteSheet},      // sprite-frame lists
    {"bridge_replies", runBridgeReplies},  // the bridges' reply decoders
    {"host_events", runHostEvents},        // the readers of host events
    {"utf16", runUtf16},                   // host text, UTF-16 to UTF-8 (and back)
};

}  // namespace

std::span<const Target> targets() { return kTargets; }

const Target* findTarget(std::string_view name) {
  auto it = std::find_if(std::begin(kTargets), std::end(kTargets), [&](const Target& t) { return t.name == name; });
  return it == std::end(kTargets) ? nullptr : &*it;
}

void runInput(const Target& target, std::string_view input) {
  const Environment& environment = Environment::get();
  struct EndInput {
    const Environment& environment;
    ~EndInput() { environment.endInput(); }
  } end{environment};
  target.run(input);
}

}  // namespace fuzz
