/*
 * Holds the game's fixed identifiers and addresses. Each one is a function-local static, built on
 * the first call and returned by reference, so it is ready even for a caller that runs during
 * static initialisation.
 */
#include "config/GameConfig.hpp"

namespace config {

const std::string& GameConfig::leaderboardId() {
  static const std::string id = "pairo_leaderboard_high_score";
  return id;
}

const std::array<std::string, GameConfig::AchievementCount>& GameConfig::achievementIds() {
  // The ids stand in groups: levels at 0 to 3, scores at 4 to 7, hints at 8 to 11, shuffles at 12
  // to 15 and combos at 16 to 24. Code that picks an id by position depends on this order. If
  // AchievementCount grows without a new id here, the last places become empty strings, while too
  // many ids do not compile.
  static const std::array<std::string, AchievementCount> ids = {
      "pairo_level_1",     "pairo_level_7",     "pairo_level_20",     "pairo_level_100",  "pairo_score_5000",
      "pairo_score_10000", "pairo_score_50000", "pairo_score_100000", "pairo_hint_10",    "pairo_hint_20",
      "pairo_hint_50",     "pairo_hint_100",    "pairo_shuffle_10",   "pairo_shuffle_20", "pairo_shuffle_50",
      "pairo_shuffle_100", "pairo_combo_3",     "pairo_combo_4",      "pairo_combo_5",    "pairo_combo_6",
      "pairo_combo_7",     "pairo_combo_8",     "pairo_combo_9",      "pairo_combo_10",   "pairo_combo_15",
  };
  return ids;
}

const std::string& GameConfig::feedbackMail() {
  static const std::string mail = "feedback@ravelight.example";
  return mail;
}

const std::string& GameConfig::connectionTestHost() {
  // A bare host name without scheme or path, unlike the page addresses below.
  static const std::string host = "example.com";
  return host;
}

const std::string& GameConfig::packageName() {
  // Configuration::getPackageName hands out a copy of this text.
  static const std::string name = "com.ravelight.pairoclassic";
  return name;
}

const std::string& GameConfig::makerSocialPageUrl() {
  static const std::string url = "https://social.ravelight.example/ravelight";
  return url;
}

const std::string& GameConfig::makerStoreListingUrl() {
  static const std::string url = "https://ravelight.example/games";
  return url;
}

const std::string& GameConfig::makerAboutPageUrl() {
  static const std::string url = "https://ravelight.example/about";
  return url;
}

const std::string& GameConfig::storePageUrl() {
  // The package name is written out again at the end of this address, so a change to packageName()
  // does not carry over and must be made here as well.
  static const std::string url = "https://store.ravelight.example/apps/com.ravelight.pairoclassic";
  return url;
}

}  // namespace config
