/*
 * Works out which achievements the current level, score, balances or combo have reached and sends
 * steps for them. checkAchievement gathers the values, reachedAchievements picks the tables for
 * the requested kind, and collect turns the rows reached into ids. The tables hold thresholds
 * only; the ids come from the game configuration by position, so the two must keep the same order.
 */
#include "game-service/GAchievement.hpp"

#include "config/GameConfig.hpp"
#include "data/GameData.hpp"
#include "economy/IAPManager.hpp"
#include "game-service/GameServiceController.hpp"

#include <array>
#include <cstddef>

namespace {

// How the rows of a kind are tested against their value.
enum class Test {
  EachAtLeast,       // every row with value >= threshold, each on its own
  AscendingAtLeast,  // rows in ascending order while value >= threshold
  Exactly,           // the one row whose threshold equals the value
};

struct Rows {
  Test test;
  std::size_t firstId;  // index of the first row's id in GameConfig::achievementIds()
  std::vector<int> thresholds;
};

// Together the tables cover ids 0 to 24 without a gap: four each for level, score, hints and
// shuffles, then nine for combos. A row added in the middle shifts the ids after it, and the later
// firstId values must follow.
const Rows kLevelRows{Test::EachAtLeast, 0, {1, 7, 20, 100}};
const Rows kScoreRows{Test::AscendingAtLeast, 4, {5000, 10000, 50000, 100000}};
const Rows kHintRows{Test::AscendingAtLeast, 8, {10, 20, 50, 100}};
const Rows kShuffleRows{Test::AscendingAtLeast, 12, {10, 20, 50, 100}};
// A combo of 15 is row 8, so its id is at 16 + 8 = 24; a combo of 12 matches no row.
const Rows kComboRows{Test::Exactly, 16, {3, 4, 5, 6, 7, 8, 9, 10, 15}};

void collect(const Rows& rows, int value, std::vector<std::string>& out) {
  const auto& ids = config::GameConfig::achievementIds();
  for (std::size_t i = 0; i < rows.thresholds.size(); ++i) {
    const int threshold = rows.thresholds[i];
    const bool reached = rows.test == Test::Exactly ? value == threshold : value >= threshold;
    if (reached) {
      out.push_back(ids[rows.firstId + i]);
    } else if (rows.test == Test::AscendingAtLeast) {
      // Thresholds rise, so no later row can match: a score of 20000 gives ids 4 and 5 and stops
      // at 50000. An unsorted table would lose rows here.
      break;
    }
  }
}

}  // namespace

GAchievement* GAchievement::getInstance() {
  static GAchievement* const instance = new GAchievement();
  return instance;
}

std::vector<std::string> GAchievement::reachedAchievements(int kind, int level, int score, int hints, int shuffles,
                                                           int comboCount) {
  std::vector<std::string> ids;
  switch (kind) {
    case static_cast<int>(AchievementType::Level): collect(kLevelRows, level, ids); break;
    case static_cast<int>(AchievementType::Score): collect(kScoreRows, score, ids); break;
    case static_cast<int>(AchievementType::Balances):
      collect(kHintRows, hints, ids);
      collect(kShuffleRows, shuffles, ids);
      break;
    case static_cast<int>(AchievementType::Combo): collect(kComboRows, comboCount, ids); break;
    default: break;
  }
  return ids;
}

void GAchievement::checkAchievement(int kind) {
  auto* data = GameData::getInstance();
  auto* economy = IAPManager::getInstance();
  // The balances are read for their own kind only; the other kinds get 0, which
  // reachedAchievements then does not look at.
  const bool balances = kind == static_cast<int>(AchievementType::Balances);
  const auto ids = reachedAchievements(
      kind, data->getLevel(), data->getScore(), balances ? economy->getItemBalance(IAPManager::HintId) : 0,
      balances ? economy->getItemBalance(IAPManager::ShuffleId) : 0, data->getComboCount());
  for (const std::string& id : ids) GameServiceController::getInstance()->incrementAchievement(id, Steps);
}
