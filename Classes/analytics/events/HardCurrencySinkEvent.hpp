/*
 * Carries one gem spend to AnalyticsUtils, which sends it as "track_iap".
 */
#pragma once

#include <string>

// Gems spent.
struct HardCurrencySinkEvent {
  const char* type = "";
  std::string name;
  int value = 0;
};
