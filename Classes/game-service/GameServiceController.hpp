#pragma once

// The game's link to the platform's game services over the "Play" plugin: sign-in, the one
// leaderboard, achievements and scores. Data item 3 (`GameServiceSignedIn`) remembers whether the
// last sign-in succeeded; at start-up a stored true signs the player in again. Scores and
// achievement progress go out only while the player is signed in, and are dropped otherwise.

#include <zo/play/IBridge.hpp>

#include <functional>
#include <memory>
#include <string>

class GameServiceController {
 public:
  static constexpr const char* TAG = "GameServiceController";

  static GameServiceController* getInstance();

  /// Makes the bridge; signs in when item 3 is true. A second call only logs.
  void initialize();
  /// Interactive sign-in unless already signed in; `callback` runs after a successful one.
  void signIn(std::function<void()> callback);
  void showLeaderboard();
  void showHighscoresLeaderboard();
  void showAllLeaderboards();
  void showAchievements();
  void submitScore(long score);
  void incrementAchievement(const std::string& id, int steps);
  void unlockAchievement(const std::string& id);
  void reloadAchievements();
  void onSignedInCallback(bool signedIn);

  /// For tests: starts from scratch with no bridge.
  void resetForTesting();

 private:
  GameServiceController() = default;
  void whenSignedIn(std::function<void()> action);
  friend struct GameServiceControllerHolder;

  std::shared_ptr<zo::play::IBridge> bridge_;
  bool initialized_ = false;
};
