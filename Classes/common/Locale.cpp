/*
 * Builds each of the two locales once, on first use, so the references handed out stay valid while
 * the program runs.
 */
#include "common/Locale.hpp"

const Locale& Locale::English() {
  static const Locale locale("en", "English");
  return locale;
}

const Locale& Locale::Vietnamese() {
  static const Locale locale("vi", "Vietnamese");
  return locale;
}

const Locale& Locale::getLocaleForLanguageCode(const std::string& code) {
  return code == Vietnamese().getLanguageCode() ? Vietnamese() : English();
}
