/*
 * Holds the game in progress and moves it between memory, its JSON text and the level templates. A
 * load checks the whole document before it assigns the fields, so a text refused by those checks
 * can change nothing but the high score. When the stored board is empty, control passes on to the
 * template step, which takes pictures, mode and time from the LevelData singleton for the level
 * just read. Changes stay in memory until a save is asked for.
 */
#include "data/GameData.hpp"

#include "data/LevelData.hpp"
#include "game-service/GameServiceController.hpp"
#include "utils/JSONUtils.hpp"

#include <engine/Log.hpp>

#include <cmath>
#include <exception>
#include <limits>

namespace {

// The members of the file and the kind each must have. The two times are kept as floats: a number
// beyond a float's range would turn infinite, and the next save could not write it back.
enum class Kind { Int, Float, Bool, Text };
struct Member {
  const char* key;
  Kind kind;
};
// toJSON must write each key listed here, since a load refuses a text that lacks one. The optional
// "default_time" is checked apart from this table.
constexpr Member kMembers[] = {
    {"level", Kind::Int},       {"score", Kind::Int},         {"high_score", Kind::Int}, {"time", Kind::Float},
    {"timeCombo", Kind::Float}, {"isCheckCombo", Kind::Bool}, {"str_board", Kind::Text}, {"rearrangeType", Kind::Int},
};

// IsInt accepts whole numbers that fit 32 bits, so 3.5 and 3000000000 are both refused as Int. A
// Float may be written as 12 or as 12.5.
bool hasKind(const rapidjson::Value& value, Kind kind) {
  switch (kind) {
    case Kind::Int: return value.IsInt();
    case Kind::Float: return value.IsNumber() && std::fabs(value.GetDouble()) <= std::numeric_limits<float>::max();
    case Kind::Bool: return value.IsBool();
    case Kind::Text: return value.IsString();
  }
  return false;
}

}  // namespace

GameData* GameData::getInstance() {
  static GameData* const instance = new GameData();
  return instance;
}

// The new record starts with one reference: a failed load releases it, a good one leaves it to the
// autorelease pool, so a caller that keeps it must retain it. Text that is not JSON still gives a
// record when template 1 is usable.
GameData* GameData::createFromJson(const std::string& text) {
  auto* data = new GameData();
  if (!data->initFromJSON(text)) {
    data->release();
    return nullptr;
  }
  data->autorelease();
  return data;
}

bool GameData::save(const std::string& name) { return Persistable::save(name); }

std::string GameData::toJSON() {
  JSONUtils::Document document;
  document.SetObject();
  JSONUtils::addMember("score", score_, document);
  JSONUtils::addMember("high_score", highScore_, document);
  JSONUtils::addMember("level", level_, document);
  JSONUtils::addMember("time", static_cast<double>(time_), document);
  JSONUtils::addMember("timeCombo", static_cast<double>(timeCombo_), document);
  JSONUtils::addMember("isCheckCombo", isCheckCombo_, document);
  JSONUtils::addMember("str_board", strBoard_, document);
  JSONUtils::addMember("rearrangeType", rearrangeType_, document);
  return JSONUtils::toString(document);
}

bool GameData::initFromJSON(const std::string& text) {
  engine::log("GameData, JSON : %s", text.c_str());
  try {
    JSONUtils::Document document;
    if (!JSONUtils::parse(document, text)) return configLevelData();
    if (!document.IsObject()) {
      engine::log("%s: the saved game is not an object", TAG);
      return false;
    }
    // Taken before the checks: after a failed load the game resets and saves, and a high score
    // that still reads must not go with the rest. A load that succeeds reads it again below.
    if (auto high = document.FindMember("high_score");
        high != document.MemberEnd() && high->value.IsInt() && high->value.GetInt() > highScore_) {
      highScore_ = high->value.GetInt();
    }
    for (const Member& member : kMembers) {
      auto it = document.FindMember(member.key);
      if (it == document.MemberEnd()) {
        engine::log("%s: the saved game lacks \"%s\"", TAG, member.key);
        return false;
      }
      if (!hasKind(it->value, member.kind)) {
        engine::log("%s: \"%s\" of the saved game has the wrong kind", TAG, member.key);
        return false;
      }
    }
    auto defaultTime = document.FindMember("default_time");
    if (defaultTime != document.MemberEnd() && !defaultTime->value.IsBool()) {
      engine::log("%s: \"default_time\" of the saved game has the wrong kind", TAG);
      return false;
    }
    const int level = JSONUtils::getIntMember("level", document, 0);
    if (level < 1) {
      engine::log("%s: the saved game holds level %d", TAG, level);
      return false;
    }
    level_ = level;
    score_ = JSONUtils::getIntMember("score", document, 0);
    // Replaces even a higher value in memory: with 1200 held and 900 in the file, a successful
    // load leaves 900.
    highScore_ = JSONUtils::getIntMember("high_score", document, 0);
    timeCombo_ = static_cast<float>(JSONUtils::getDoubleMember("timeCombo", document, 0.0));
    isCheckCombo_ = JSONUtils::getBoolMember("isCheckCombo", document, false);
    strBoard_ = JSONUtils::getStringMember("str_board", document, "");
    rearrangeType_ = JSONUtils::getIntMember("rearrangeType", document, 0);
    time_ = static_cast<float>(JSONUtils::getDoubleMember("time", document, 0.0));
    defaultTime_ = JSONUtils::getBoolMember("default_time", document, false);
  } catch (const std::exception& e) {
    engine::log("%s: the saved game could not be read: %s", TAG, e.what());
    return false;
  }
  // Needs level_ as read above. The template overwrites the mode and time taken from the text;
  // without a usable template those values stay and the load still succeeds.
  if (strBoard_.empty()) configLevelData();
  return true;
}

bool GameData::configLevelData() {
  // Ten templates serve all levels: level 7 uses 7, level 13 uses 3, and level 20 leaves remainder
  // 0, which becomes 10.
  int n = level_ % 10;
  if (n <= 0) n += 10;
  auto* levels = LevelData::getInstance();
  std::vector<int> pictures = levels->createBoard(n);
  if (pictures.empty()) return false;
  // Mode and time are fetched after createBoard because that call is what sets them in LevelData.
  rearrangeType_ = levels->getRearRangeType();
  board_ = std::move(pictures);
  time_ = levels->getTime();
  return true;
}

void GameData::resetGameData() {
  time_ = DefaultTime;
  level_ = 1;
  score_ = 0;
  strBoard_.clear();
  rearrangeType_ = 0;
}

void GameData::resetForTesting() {
  resetGameData();
  highScore_ = 0;
  timeCombo_ = 0;
  isCheckCombo_ = false;
  comboCount_ = 0;
  board_.clear();
}

// A score equal to the high score is not submitted again. The new value reaches the file with the
// next save, so call this before saving.
void GameData::saveHighScore() {
  if (score_ <= highScore_) return;
  highScore_ = score_;
  GameServiceController::getInstance()->submitScore(highScore_);
}
