#pragma once

// The achievement checker: for every threshold the player has reached it sends 100 steps of that
// achievement through the game-services controller (which drops them while signed out). It keeps
// no memory of what it sent; sending again is harmless.

#include <string>
#include <vector>

/// What a check looks at.
enum class AchievementType : int { Level = 0, Score = 1, Balances = 2, Combo = 3 };

class GAchievement {
 public:
  static constexpr int Steps = 100;

  static GAchievement* getInstance();

  /// Sends every reached row of `kind`, in table order; other kinds do nothing.
  void checkAchievement(int kind);

  /// The achievement ids that `checkAchievement` would send for these values, in order.
  static std::vector<std::string> reachedAchievements(int kind, int level, int score, int hints, int shuffles,
                                                      int comboCount);

  virtual ~GAchievement() = default;

 private:
  GAchievement() = default;
};
