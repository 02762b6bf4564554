/*
 * Keeps the texts of both languages in one nested map, key first and language second, and the
 * chosen language in the stored setting instead of a member. A language change writes the setting
 * and then passes the language to each registered node. Lookups take the language as an argument,
 * so they do not depend on the stored one.
 */
#include "common/LanguageSwitcher.hpp"

#include "common/LocaleController.hpp"
#include "common/MultilingualDelegate.hpp"
#include "managers/GameSettings.hpp"

#include <zo/core/DataHandler.hpp>
#include <zo/core/DataInfo.hpp>

#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>

LanguageSwitcher* LanguageSwitcher::getInstance() {
  static LanguageSwitcher instance;
  return &instance;
}

const char* LanguageSwitcher::languageCode(Language language) { return language == Language::Vietnamese ? "vi" : "en"; }

void LanguageSwitcher::initialize() {
  // The dictionary must be filled first: changeLanguage makes registered nodes show their texts
  // again, and those lookups need the entries.
  loadDictionary();
  const Locale stored = LocaleController::getInstance()->getStoredLocale();
  changeLanguage(stored == Locale::Vietnamese() ? Language::Vietnamese : Language::English);
}

void LanguageSwitcher::loadDictionary() {
  loadDictionary(Language::English, "en");
  loadDictionary(Language::Vietnamese, "vi");
}

void LanguageSwitcher::loadDictionary(Language language, const std::string& code) {
  const engine::ValueMap entries = engine::FileUtils::getInstance()->getValueMapFromFile(code + ".lproj/strings.plist");
  // Indexing creates the key's inner map on first sight, so the second language is added beside
  // the first instead of replacing it.
  for (const auto& [key, value] : entries) dictionary_[key][language] = value.asString();
}

Language LanguageSwitcher::getCurrentLanguage() const {
  return zo::get<LanguageSetting>() == "vi" ? Language::Vietnamese : Language::English;
}

void LanguageSwitcher::changeLanguage(Language language) {
  // Stored before the refresh, so a node that calls getCurrentLanguage during the walk already
  // gets the new language.
  zo::detail::set0(LanguageSetting::id, "", languageCode(language));
  // A refresh may make or destroy localised nodes: walk a snapshot, skipping those gone.
  const std::vector<MultilingualDelegate*> snapshot(delegates_.begin(), delegates_.end());
  for (MultilingualDelegate* delegate : snapshot) {
    // The pointer is only looked up here, not followed, until it is known to be registered still.
    // A node added during the walk is not in the snapshot and is not told.
    if (delegates_.count(delegate) != 0) delegate->setLanguage(language);
  }
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) const {
  // Answered ahead of the lookup, so a node without a key does not set off the assertion below.
  if (key == NullKey) return NullText;
  const auto entry = dictionary_.find(key);
  if (entry != dictionary_.end()) {
    const auto text = entry->second.find(language);
    if (text != entry->second.end()) return text->second;
  }
  ENGINE_ASSERT(false, "a text for every key and language");
  return MissingText;
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) const {
  const std::string base = getText(language, key);
  std::string result;
  result.reserve(base.size());
  std::size_t next = 0;
  // One pass from left to right: "Lv %: 50%%" with the argument "3" becomes "Lv 3: 50%".
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (base[i] != '%') {
      result += base[i];
    } else if (i + 1 < base.size() && base[i + 1] == '%') {
      result += '%';
      // Steps over the second percent sign, which would otherwise be read as a placeholder of its
      // own.
      ++i;
    } else if (next < arguments.size()) {
      // The argument goes straight into the result and is not scanned, so a percent sign inside it
      // stays as it is.
      result += arguments[next++];
    } else {
      ENGINE_ASSERT(false, "an argument for every placeholder");
    }
  }
  return result;
}

void LanguageSwitcher::addDelegate(MultilingualDelegate* delegate) { delegates_.insert(delegate); }

void LanguageSwitcher::removeDelegate(MultilingualDelegate* delegate) { delegates_.erase(delegate); }
