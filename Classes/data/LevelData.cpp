/*
 * Reads the level file into one JSON document and turns a requested template into a flat list of
 * picture ids. The document is either an object or null: each failed load resets it to null, after
 * which lookups find nothing. Templates are checked when a board is asked for, not at load, so one
 * bad template leaves the others usable. The mode and time of the last accepted template stay in
 * the singleton, where the caller picks them up after createBoard.
 */
#include "data/LevelData.hpp"

#include "utils/GUtils.hpp"
#include "utils/JSONUtils.hpp"

#include <engine/FileUtils.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The stored form of a template that passed its checks.
struct Template {
  std::vector<int> pictures;
  int rearrange = 0;
  float time = 0.0f;
};

// Checks one template; on refusal logs why and answers false.
bool readTemplate(const nlohmann::json& level, const std::string& name, Template& out) {
  // Logs and answers false in one step, so each check below can return its result directly.
  auto refuse = [&](const char* reason) {
    engine::log("%s: template %s refused: %s", LevelData::TAG, name.c_str(), reason);
    return false;
  };
  if (!level.is_object()) return refuse("not an object");
  auto board = level.find("board");
  auto rearrange = level.find("rearrange");
  auto time = level.find("time");
  if (board == level.end() || !board->is_object()) return refuse("\"board\" is missing or not an object");
  if (rearrange == level.end() || !rearrange->is_number()) return refuse("\"rearrange\" is missing or not a number");
  if (time == level.end() || !time->is_number()) return refuse("\"time\" is missing or not a number");
  // Tested as a double, before the narrowing to float at the end. The negated comparison refuses
  // NaN along with zero and negative times.
  const double seconds = time->get<double>();
  // The time is kept as a float: a larger one would turn infinite in the saved game.
  if (!(seconds > 0.0) || seconds > std::numeric_limits<float>::max()) {
    return refuse("\"time\" is not a positive number of seconds");
  }

  long total = 0;
  std::vector<int> pictures;
  // nlohmann keeps object members sorted as texts: "char10" comes before "char2".
  for (const auto& [key, count] : board->items()) {
    // substr(4) below throws on a shorter key. The length is all that is checked: the first four
    // characters are skipped whatever they are, and "char10" gives id 10.
    if (key.size() < 4) return refuse("a picture key is shorter than 4 characters");
    if (!count.is_number()) return refuse("a picture count is not a number");
    const double value = count.get<double>();
    if (!(value >= 0.0)) return refuse("a picture count is negative");
    // The count is the number of whole steps 0, 1, 2, ... below the value.
    const long tiles = static_cast<long>(std::ceil(std::min(value, static_cast<double>(LevelData::MaxTiles) + 1)));
    // A count of 2.5 gives 3 tiles and 0 gives none. Capping each count at MaxTiles + 1, that is
    // 10001, keeps the cast and this sum in range, yet a huge count still fails the next test.
    total += tiles;
    if (total > LevelData::MaxTiles) return refuse("more tiles than any board can hold");
    const int id = GUtils::convertToInt(key.substr(4));
    pictures.insert(pictures.end(), static_cast<std::size_t>(tiles), id);
  }
  out.pictures = std::move(pictures);
  const double mode = rearrange->get<double>();
  // Converting a double outside int's range is undefined, so the range is tested first. A fraction
  // is then cut off: 2.9 becomes 2. On refusal here `out` already holds the pictures, so a caller
  // must drop it.
  if (!std::isfinite(mode) || mode < INT_MIN || mode > INT_MAX) return refuse("\"rearrange\" is out of range");
  out.rearrange = static_cast<int>(mode);
  out.time = static_cast<float>(seconds);
  return true;
}

}  // namespace

LevelData* LevelData::getInstance() {
  static LevelData* const instance = new LevelData();
  return instance;
}

// The store becomes ready even when the file could not be read; createBoard then finds no template
// and answers an empty list.
void LevelData::initialize(const std::string& path) {
  path_ = path;
  fullPath_ = path;
  loadData();
  ready_ = true;
}

void LevelData::loadData() {
  auto* files = engine::FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(fullPath_);
  const std::string text = fullPath.empty() ? std::string() : files->getStringFromFile(fullPath);
  if (text.empty()) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: %s is missing or empty; no level templates", TAG,
                            path_.c_str());
    document_ = nlohmann::json();
    return;
  }
  loadFromText(text);
}

bool LevelData::loadFromText(const std::string& text) {
  if (engine::jsonNestsDeeperThan(text, JSONUtils::MaxNesting)) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: %s nests deeper than %zu levels; no level templates",
                            TAG, path_.c_str(), JSONUtils::MaxNesting);
    document_ = nlohmann::json();
    return false;
  }
  document_ = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions turned off, a syntax error comes back as a discarded value, so it has to be
  // asked for here.
  if (document_.is_discarded() || !document_.is_object()) {
    engine::logWithPriority(engine::LogPriority::Error, TAG, "%s: %s is not a JSON object; no level templates", TAG,
                            path_.c_str());
    document_ = nlohmann::json();
    return false;
  }
  return true;
}

std::pair<nlohmann::json, bool> LevelData::getJson(const std::string& key) const {
  if (!document_.is_object()) return {nlohmann::json(), false};
  auto it = document_.find(key);
  if (it == document_.end()) return {nlohmann::json(), false};
  return {*it, true};
}

std::vector<int> LevelData::createBoard(int n) {
  if (!ready_) return {};
  char name[32];
  // The longest name is "level_" plus 11 characters for the lowest int, 18 bytes with the
  // terminator.
  std::snprintf(name, sizeof name, "level_%d", n);
  auto [level, found] = getJson(name);
  if (!found) return {};
  Template read;
  // The members are assigned after this check, so a refused template leaves the previous mode and
  // time in place.
  if (!readTemplate(level, name, read)) return {};
  // "connection" may be present; nothing uses it.
  rearRangeType_ = read.rearrange;
  time_ = read.time;
  return read.pictures;
}
