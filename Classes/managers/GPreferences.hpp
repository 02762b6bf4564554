#pragma once

// The game's settings store: the typed data items 0 to 19 (GameSettings.hpp) kept in
// "vandrel_game_data.json" in the writable folder. The storage key is the decimal id followed by
// the item's key text; every value is stored plain. A read that finds no value answers the item's
// default and stores it. A stored text that the item's type cannot read (a damaged file) is
// reported, replaced by the default and answered as the default, so no caller sees an exception.

#include <zo/core/Preferences.hpp>

#include <string>

class GPreferences : public zo::Preferences {
 public:
  static constexpr const char* FileName = "vandrel_game_data.json";
  /// Items have ids below this; writes to larger ids are dropped.
  static constexpr unsigned long ItemCount = 20;

  static GPreferences* getInstance();

  /// Opens the store on its file. Called once by the start-up before any item is read.
  void initialize();

  void onSaving(unsigned long id, const std::string& key, const std::string& value) override;
  bool onLoading(unsigned long id, const std::string& key, std::string& value) override;
  std::string getDefaultValue(unsigned long id, const std::string& key) const override;
  std::string calculateHash(const std::string& text) const override;

  /// Whether `text` is a value that item `id` can read (always true for ids without a type).
  static bool isReadable(unsigned long id, const std::string& text);

 protected:
  // Protected so that tests can make short-lived stores of their own.
  GPreferences() = default;
  ~GPreferences() = default;

 private:
  friend struct GPreferencesHolder;
};
