#pragma once

class Locale;

/// An object told of every locale change made through `LocaleController`: registered from its
/// construction to its destruction.
class FlexibleListener {
 public:
  FlexibleListener();
  FlexibleListener(const FlexibleListener&) = delete;
  FlexibleListener& operator=(const FlexibleListener&) = delete;
  virtual ~FlexibleListener();

  virtual void onLocaleChanged(const Locale& locale) = 0;
};
