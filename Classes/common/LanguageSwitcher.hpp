#pragma once

#include "common/Language.hpp"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class MultilingualDelegate;

/// The game's texts: a dictionary of text keys to one text per language, loaded from
/// "<code>.lproj/strings.plist" ("en", then "vi"); lookups, placeholders, and the language change
/// that refreshes every localised node.
///
/// Placeholders: in a text, a bare "%" stands for the next argument and "%%" for one "%"; the
/// character after a placeholder is ordinary text. Texts are never used as printf formats.
class LanguageSwitcher {
 public:
  /// The key that means "no key set".
  static constexpr const char* NullKey = "_______this_is_a_null_key___";
  /// What a lookup answers for a missing key or a key without a text in the language.
  static constexpr const char* MissingText = "{null}";
  /// What a lookup answers for `NullKey`.
  static constexpr const char* NullText = "null";

  static LanguageSwitcher* getInstance();

  /// Loads both dictionaries, then selects the stored language (Vietnamese for "vi", English for
  /// anything else), which leaves "en" or "vi" stored.
  void initialize();
  void loadDictionary();
  /// Merges code + ".lproj/strings.plist" into the dictionary under `language`; a later load
  /// replaces an earlier text of the same key and language. A missing file adds nothing.
  void loadDictionary(Language language, const std::string& code);

  /// Vietnamese when data item 4 holds "vi", otherwise English.
  Language getCurrentLanguage() const;
  /// Stores the language's code in data item 4, then refreshes every registered node.
  void changeLanguage(Language language);

  std::string getText(Language language, const std::string& key) const;
  /// The text with its placeholders replaced by `arguments` in order; arguments left over are
  /// ignored, and a placeholder without one is dropped after an assertion line.
  std::string getText(Language language, const std::string& key, const std::vector<std::string>& arguments) const;

  /// A second add of the same node is ignored; removing an absent one does nothing.
  void addDelegate(MultilingualDelegate* delegate);
  void removeDelegate(MultilingualDelegate* delegate);

  static const char* languageCode(Language language);

  /// Forgets the dictionary (tests load their own).
  void resetForTesting() { dictionary_.clear(); }

 private:
  LanguageSwitcher() = default;

  std::map<std::string, std::map<Language, std::string>> dictionary_;
  std::unordered_set<MultilingualDelegate*> delegates_;
};
