#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/play/IBridge.hpp>

namespace zo::play {

/// The game-services bridge: "PlayBridge" + "IsLoggedIn", "ShowAchievements",
/// "IncrementAchievement", "UnlockAchievement", "ShowLeaderboard", "ShowAllLeaderboards",
/// "SubmitScore" (sync) and "LogIn", "LogOut" (async). It registers no handler and logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  bool isLoggedIn() const override;
  core::Task<bool> logIn(bool silently) override;
  core::Task<bool> logOut() override;
  void showAchievements() override;
  /// The increment travels as a JSON floating-point number (1 is written 1.0).
  void incrementAchievement(const std::string& achievementId, double increment) override;
  void unlockAchievement(const std::string& achievementId) override;
  void showLeaderboard(const std::string& leaderboardId) override;
  void showAllLeaderboards() override;
  void submitScore(const std::string& leaderboardId, std::int64_t score) override;
};

}  // namespace zo::play
