#include "managers/GPreferences.hpp"

#include <zo/core/DataTraits.hpp>
#include <zo/ui/Sha1.hpp>

#include <engine/Log.hpp>

#include <exception>
#include <functional>
#include <string>

namespace {

enum class ItemType { None, Bool, Text, Int, Long };

// The value type of each item id (17 has no item).
ItemType itemType(unsigned long id) {
  switch (id) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 11:
    case 16: return ItemType::Bool;
    case 4: return ItemType::Text;
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
    case 13:
    case 14: return ItemType::Int;
    case 9:
    case 10:
    case 15:
    case 18:
    case 19: return ItemType::Long;
    default: return ItemType::None;
  }
}

template <class T>
bool decodes(const std::string& text) {
  try {
    zo::DataTraits<T>::load(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Destroyed at exit after every object made earlier at run time; the data-handler registry it
// leaves is never destroyed.
struct GPreferencesHolder {
  GPreferences instance;
};

GPreferences* GPreferences::getInstance() {
  static GPreferencesHolder holder;
  return &holder.instance;
}

void GPreferences::initialize() { initializeWithFilename(FileName); }

bool GPreferences::isReadable(unsigned long id, const std::string& text) {
  switch (itemType(id)) {
    case ItemType::Bool: return decodes<bool>(text);
    case ItemType::Int: return decodes<int>(text);
    case ItemType::Long: return decodes<long>(text);
    case ItemType::Text:
    case ItemType::None: return true;
  }
  return true;
}

void GPreferences::onSaving(unsigned long id, const std::string& key, const std::string& value) {
  if (!isInitialized()) engine::reportAssertion(__FILE__, "onSaving", __LINE__);
  if (id >= ItemCount) return;
  save(std::to_string(id) + key, value, Encryption::Plain);
}

bool GPreferences::onLoading(unsigned long id, const std::string& key, std::string& value) {
  if (!isInitialized()) engine::reportAssertion(__FILE__, "onLoading", __LINE__);
  const std::string storageKey = std::to_string(id) + key;
  if (load(storageKey, value, Encryption::Plain)) {
    if (isReadable(id, value)) return true;
    // A damaged value: report it and fall back to the default, which replaces it in the file.
    engine::reportAssertion(__FILE__, "onLoading", __LINE__);
    engine::log("GPreferences: item %lu holds \"%s\"; reset to its default", id, value.c_str());
  }
  value = getDefaultValue(id, key);
  // Ids without an item are never written to the file.
  if (id < ItemCount) save(storageKey, value, Encryption::Plain);
  return true;
}

std::string GPreferences::getDefaultValue(unsigned long id, const std::string&) const {
  if (id <= 2) return "1";
  if (id < ItemCount) return "0";
  return "";
}

std::string GPreferences::calculateHash(const std::string& text) const {
  // Only the hashed storage modes call it; the game stores every item plain.
  return zo::generateSha1(text);
}
