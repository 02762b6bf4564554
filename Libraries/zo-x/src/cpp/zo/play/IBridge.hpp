/*
 * Lets callers use game services through an abstract type, which `PluginTraits` maps to
 * `zo::play::Bridge`. `isLoggedIn()` answers directly, sign-in and sign-out deliver their bool
 * through a task, and the other calls return nothing, so their outcome is not visible to the
 * caller.
 */
#pragma once

// The game-services plugin: sign-in state, sign-in and sign-out, achievements and leaderboards.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <cstdint>
#include <string>

namespace zo::play {

class IBridge : public core::IPlugin {
 public:
  virtual bool isLoggedIn() const = 0;
  virtual core::Task<bool> logIn(bool silently) = 0;
  virtual core::Task<bool> logOut() = 0;
  virtual void showAchievements() = 0;
  virtual void incrementAchievement(const std::string& achievementId, double increment) = 0;
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void showAllLeaderboards() = 0;
  virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;
};

}  // namespace zo::play
