#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include <engine/DurableFile.hpp>

namespace engine {

/// The engine's key-value settings store: one JSON file in the writable folder
/// ("engine_settings.json"), each value kept with its type (doubles written with 17 digits,
/// so they read back exactly). Every set writes the file at once (a `DurableFile`, written on the
/// engine thread), so a value survives a crash without a flush; a failed write is retried on later
/// frames, and flush writes only what a failed write left unsaved (callers that flush after each
/// set cost one write per set). A file that does not parse is moved aside with ".corrupt"
/// appended, an error line is written and the store starts empty; so is one nested deeper than
/// MAX_NESTING levels (the store writes two). It is read on first use after the writable folder is
/// set, and again when the folder changes. Engine thread only.
class UserDefault {
 public:
  static constexpr const char* FILE_NAME = "engine_settings.json";
  static constexpr std::size_t MAX_NESTING = 32;

  static UserDefault* getInstance();

  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);
  void deleteValueForKey(const std::string& key);
  bool hasKey(const std::string& key);

  /// Writes the file when a change is not saved yet; false when that write failed.
  bool flush();
  std::string getFilePath() const;
  /// Forgets what was read: the next access reads the file again (a restart, for tests).
  void reload();

 private:
  UserDefault() = default;
  void ensureLoaded();
  const nlohmann::json* find(const std::string& key, const char* type);
  void put(const std::string& key, const char* type, nlohmann::json value);
  void write();

  nlohmann::json values_ = nlohmann::json::object();
  std::string loadedFrom_;
  DurableFile file_;
};

}  // namespace engine
