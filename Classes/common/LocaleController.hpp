#pragma once

#include "common/Locale.hpp"

#include <optional>
#include <vector>

class FlexibleListener;

/// The stored language (data item 4) as a `Locale`, and the listeners of locale changes.
class LocaleController {
 public:
  static LocaleController* getInstance();

  /// Vietnamese when item 4 holds "vi", else English.
  Locale getStoredLocale() const;
  /// The locale set last by `changeLocale`, or English.
  Locale getCurrentLocale() const;
  /// Sets the current locale, tells every listener (in registration order), then stores its code.
  void changeLocale(const Locale& locale);

  void addListener(FlexibleListener* listener);
  /// Removes every occurrence; the others keep their order.
  void removeListener(FlexibleListener* listener);

 private:
  LocaleController() = default;

  std::vector<FlexibleListener*> listeners_;
  std::optional<Locale> current_;
};
