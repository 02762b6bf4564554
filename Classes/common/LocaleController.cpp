/*
 * Tracks the current locale in memory and reads or writes the stored code separately, so a stored
 * "vi" does not affect getCurrentLocale until changeLocale is called. The stored item is the same
 * one LanguageSwitcher uses, but a change made here reaches only the listeners registered here.
 */
#include "common/LocaleController.hpp"

#include "common/FlexibleListener.hpp"
#include "managers/GameSettings.hpp"

#include <zo/core/DataHandler.hpp>
#include <zo/core/DataInfo.hpp>

#include <algorithm>

LocaleController* LocaleController::getInstance() {
  static LocaleController instance;
  return &instance;
}

Locale LocaleController::getStoredLocale() const {
  return Locale::getLocaleForLanguageCode(zo::get<LanguageSetting>());
}

Locale LocaleController::getCurrentLocale() const { return current_.value_or(Locale::English()); }

void LocaleController::changeLocale(const Locale& locale) {
  current_ = locale;
  // A listener may register or leave while it is told: tell a snapshot, skipping those gone.
  const std::vector<FlexibleListener*> snapshot = listeners_;
  for (FlexibleListener* listener : snapshot) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
      listener->onLocaleChanged(locale);
  }
  // Written after the listeners have run, so one that calls getStoredLocale while being told still
  // reads the previous code, whereas getCurrentLocale already answers the new one.
  zo::detail::set0(LanguageSetting::id, "", locale.getLanguageCode());
}

void LocaleController::addListener(FlexibleListener* listener) { listeners_.push_back(listener); }

void LocaleController::removeListener(FlexibleListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}
