#pragma once

// The level templates of "leveldata.json": for each template "level_<n>", how many tiles of each
// picture its board holds ("board": {"char<id>": count}), its rearrangement mode ("rearrange") and
// its time ("time"). Read once at start-up; `createBoard` hands one template to the saved game.
//
// A file that is missing, does not parse or nests deeper than JSONUtils::MaxNesting (refused with
// an error line before it is parsed) leaves the store without templates (every template is
// then answered with an empty list, and the board takes its default pictures). A template whose
// shape is wrong is refused with a log line. Engine thread only.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

class LevelData {
 public:
  static constexpr const char* TAG = "LevelData";
  /// Larger templates are refused: the board has 136 squares.
  static constexpr long MaxTiles = 10000;

  static LevelData* getInstance();

  /// Stores the path, reads the file and marks the store ready.
  void initialize(const std::string& path);
  /// Reads the file at the stored path (through the engine's search paths) and parses it,
  /// replacing any document held before.
  void loadData();
  /// Parses `text` as the level file, replacing any document held before; false when it does not
  /// parse or is not an object.
  bool loadFromText(const std::string& text);

  /// The top-level member `key` (a copy) and whether it was found.
  std::pair<nlohmann::json, bool> getJson(const std::string& key) const;
  /// The pictures of template n, one entry per tile, in the board's key order; sets the mode and
  /// time from the template. Empty, changing nothing, when the template is missing or refused.
  std::vector<int> createBoard(int n);

  virtual int getRearRangeType() const { return rearRangeType_; }
  virtual void setRearRangeType(int type) { rearRangeType_ = type; }
  virtual float getTime() const { return time_; }
  virtual void setTime(float time) { time_ = time; }
  virtual float getTotalTime() const { return totalTime_; }
  virtual void setTotalTime(float time) { totalTime_ = time; }

  bool isReady() const { return ready_; }

  LevelData() = default;

 private:
  int rearRangeType_ = 0;
  float time_ = 0.0f;
  float totalTime_ = 0.0f;
  nlohmann::json document_;
  std::string path_;
  std::string fullPath_;
  bool ready_ = false;
};
