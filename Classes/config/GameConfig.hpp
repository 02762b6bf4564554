#pragma once

// The game's settings that belong to its publisher's accounts and services: the leaderboard and
// achievement ids of the game-services project, the feedback mail address, the host probed by the
// connectivity test and the package id. One place, so a build for another account changes only
// this file's source of values (GameConfig.cpp).

#include <array>
#include <string>

namespace config {

class GameConfig {
 public:
  static constexpr std::size_t AchievementCount = 25;

  /// The leaderboard of the high score.
  static const std::string& leaderboardId();
  /// The 25 achievements, in the order of the achievement table: level rows 1, 7, 20, 100; score
  /// rows 5000, 10000, 50000, 100000; hint rows 10, 20, 50, 100; shuffle rows 10, 20, 50, 100; run
  /// rows 3, 4, 5, 6, 7, 8, 9, 10, 15.
  static const std::array<std::string, AchievementCount>& achievementIds();
  static const std::string& feedbackMail();
  static const std::string& connectionTestHost();
  static const std::string& packageName();
  /// The pages the about and rate dialogs open: the maker's social page, its page leading to its
  /// store listing, its about page, and this game's store page.
  static const std::string& makerSocialPageUrl();
  static const std::string& makerStoreListingUrl();
  static const std::string& makerAboutPageUrl();
  static const std::string& storePageUrl();
};

}  // namespace config
