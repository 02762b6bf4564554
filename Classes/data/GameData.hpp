#pragma once

// The game in progress: level, score, high score, time left, quick-match state, the unfinished
// board and the level's rearrangement mode and pictures. Saved as "gamedata.json" in the writable
// folder:
//   {"score":int,"high_score":int,"level":int,"time":number,"timeCombo":number,
//    "isCheckCombo":bool,"str_board":string,"rearrangeType":int}
// A fresh level (empty "str_board") takes its mode, pictures and time from its level template.

#include "data/Persistable.hpp"

#include <string>
#include <vector>

class GameData : public Persistable {
 public:
  static constexpr const char* TAG = "GameData";
  static constexpr const char* FileName = "gamedata.json";
  static constexpr float DefaultTime = 500.0f;

  static GameData* getInstance();
  /// A new autoreleased record filled from `text`, or null when that load fails.
  static GameData* createFromJson(const std::string& text);

  ~GameData() override = default;

  bool save(const std::string& name) override;
  std::string toJSON() override;
  /// Not JSON (the empty text of a missing file, and text nested deeper than
  /// JSONUtils::MaxNesting, included): keeps the values and answers `configLevelData()`. Any of the
  /// eight members missing or of the wrong kind, a root that is not an object, or a level below 1:
  /// answers false and changes nothing but the high score, which takes a higher integer
  /// "high_score" of the object (the file itself is then kept as ".corrupt" by `load`). Otherwise
  /// reads every member and applies the level template when there is no unfinished board.
  bool initFromJSON(const std::string& text) override;

  virtual int getLevel() const { return level_; }
  virtual void setLevel(int level) { level_ = level; }
  virtual int getScore() const { return score_; }
  virtual void setScore(int score) { score_ = score; }
  virtual int getHighScore() const { return highScore_; }
  virtual void setHighScore(int score) { highScore_ = score; }
  virtual float getTime() const { return time_; }
  virtual void setTime(float time) { time_ = time; }
  virtual float getTimeCombo() const { return timeCombo_; }
  virtual void setTimeCombo(float time) { timeCombo_ = time; }
  virtual bool getIsCheckCombo() const { return isCheckCombo_; }
  virtual void setIsCheckCombo(bool check) { isCheckCombo_ = check; }
  virtual int getComboCount() const { return comboCount_; }
  virtual void setComboCount(int count) { comboCount_ = count; }
  virtual std::string getStr_board() const { return strBoard_; }
  virtual void setStr_board(const std::string& board) { strBoard_ = board; }
  virtual int getRearrangeType() const { return rearrangeType_; }
  virtual void setRearrangeType(int type) { rearrangeType_ = type; }
  virtual std::vector<int> getBoard() const { return board_; }
  virtual void setBoard(const std::vector<int>& board) { board_ = board; }
  virtual bool getDefaultTime() const { return defaultTime_; }
  virtual void setDefaultTime(bool value) { defaultTime_ = value; }
  virtual bool init() { return true; }

  /// Applies the template of the current level (level mod 10, 0 giving 10): mode, pictures, time.
  /// False, changing nothing, when there is no such template.
  bool configLevelData();
  /// Level 1, score 0, time 500, no board, mode 0; the high score and combo state stay.
  void resetGameData();
  /// The saved game of a fresh install: `resetGameData()`, and no high score, combo or tiles.
  void resetForTesting();
  /// When the score beats the high score: keeps it and submits it to the leaderboard.
  void saveHighScore();

  GameData() = default;

 private:
  int level_ = 1;
  int score_ = 0;
  int highScore_ = 0;
  float time_ = DefaultTime;
  float timeCombo_ = 0.0f;
  bool isCheckCombo_ = false;
  int comboCount_ = 0;
  std::string strBoard_;
  int rearrangeType_ = 0;
  std::vector<int> board_;
  bool defaultTime_ = false;
};
