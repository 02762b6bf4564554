#include "config/GameConfig.hpp"

namespace config {

const std::string& GameConfig::leaderboardId() {
  static const std::string id = "CgkIpairo_leaderboard_high_score";
  return id;
}

const std::array<std::string, GameConfig::AchievementCount>& GameConfig::achievementIds() {
  static const std::array<std::string, AchievementCount> ids = {
      "CgkIpairo_level_1",     "CgkIpairo_level_7",      "CgkIpairo_level_20",     "CgkIpairo_level_100",
      "CgkIpairo_score_5000",  "CgkIpairo_score_10000",  "CgkIpairo_score_50000",  "CgkIpairo_score_100000",
      "CgkIpairo_hint_10",     "CgkIpairo_hint_20",      "CgkIpairo_hint_50",      "CgkIpairo_hint_100",
      "CgkIpairo_shuffle_10",  "CgkIpairo_shuffle_20",   "CgkIpairo_shuffle_50",   "CgkIpairo_shuffle_100",
      "CgkIpairo_combo_3",     "CgkIpairo_combo_4",      "CgkIpairo_combo_5",      "CgkIpairo_combo_6",
      "CgkIpairo_combo_7",     "CgkIpairo_combo_8",      "CgkIpairo_combo_9",      "CgkIpairo_combo_10",
      "CgkIpairo_combo_15",
  };
  return ids;
}

const std::string& GameConfig::feedbackMail() {
  static const std::string mail = "feedback@ravelight.example";
  return mail;
}

const std::string& GameConfig::connectionTestHost() {
  static const std::string host = "connectivity.example.com";
  return host;
}

const std::string& GameConfig::packageName() {
  static const std::string name = "com.ravelight.pairoclassic";
  return name;
}

}  // namespace config
