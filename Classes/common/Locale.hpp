#pragma once

#include <string>

/// A language as a code ("en", "vi") and a display name.
class Locale {
 public:
  Locale(std::string code, std::string name) : code_(std::move(code)), name_(std::move(name)) {}

  static const Locale& English();
  static const Locale& Vietnamese();
  /// Vietnamese for "vi", English for anything else.
  static const Locale& getLocaleForLanguageCode(const std::string& code);

  const std::string& getLanguageCode() const { return code_; }
  const std::string& getName() const { return name_; }
  bool operator==(const Locale& other) const { return code_ == other.code_; }

 private:
  std::string code_;
  std::string name_;
};
