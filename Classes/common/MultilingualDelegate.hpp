#pragma once

#include "common/Language.hpp"

#include <string>
#include <vector>

/// The localisation state of one node: its language, its text key and the arguments of the key's
/// placeholders. Registered with `LanguageSwitcher` from construction to destruction, so every
/// language change reaches it; each change of key, arguments or language shows the text again.
class MultilingualDelegate {
 public:
  MultilingualDelegate();
  MultilingualDelegate(const MultilingualDelegate&) = delete;
  MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;
  virtual ~MultilingualDelegate();

  /// The key without arguments.
  void setKey(const std::string& key);
  void setKey(const std::string& key, const std::vector<std::string>& arguments);
  void setFormat(const std::vector<std::string>& arguments);
  void setLanguage(Language language);
  /// Shows the key's text in the node's language again.
  void updateText();

  const std::string& getKey() const { return key_; }
  Language getLanguage() const { return language_; }

  /// Puts a text on the node.
  virtual void setText(const std::string& text) = 0;
  /// The node's current text.
  virtual std::string getText() const = 0;

 private:
  Language language_;
  std::string key_;
  std::vector<std::string> arguments_;
};
