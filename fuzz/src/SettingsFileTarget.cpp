#include <fuzz/Environment.hpp>
#include <fuzz/OracleFailure.hpp>

#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"

#include <engine/UserDefault.hpp>

#include <zo/core/ToString.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Runs.hpp"

namespace fuzz {
namespace {

// A store of its own per input (the game's instance lives for the whole process).
struct Store final : GPreferences {};

template <class... Items>
std::vector<std::string> read() {
  return {zo::toString(zo::get<Items>())...};
}

// Every item of the game's settings, through a store opened on the file as it is now; the store
// writes back what it repaired when it closes.
std::vector<std::string> readSettings() {
  auto store = std::make_unique<Store>();
  store->initialize();
  return read<SoundEnabled, MusicEnabled, FirstLaunchGift, GameServiceSignedIn, LanguageSetting, LevelHintsUsed,
              LevelShufflesUsed, DailyHintAds, DailyShuffleAds, DailyHintAdsResetTime, DailyShuffleAdsResetTime,
              RatePromptDisabled, LaunchCount, RatePromptCount, GameSceneCount, LastMatchTime, LuckyDealOffered,
              LevelStartTime, WelcomeBackTime>();
}

}  // namespace

// Oracles: the game's store reads back what it wrote after reading the input; the engine's store
// reads back a value set over the input's.
void runSettingsFile(std::string_view input) {
  const Environment& environment = Environment::get();
  environment.writeFile(GPreferences::FileName, input);
  const std::vector<std::string> first = readSettings();
  expect(readSettings() == first, "the game's settings read back as they were read");

  auto* store = engine::UserDefault::getInstance();
  environment.writeFile(engine::UserDefault::FILE_NAME, input);
  store->reload();
  for (const char* key : {"a", "sound", "launches", ""}) {
    store->getBoolForKey(key);
    store->getIntegerForKey(key);
    store->getFloatForKey(key);
    store->getDoubleForKey(key);
    store->getStringForKey(key);
  }
  store->setIntegerForKey("launches", 12345);
  store->reload();
  expect(store->getIntegerForKey("launches") == 12345, "the engine's store reads back a value set over the file");
}

}  // namespace fuzz
