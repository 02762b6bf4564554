/*
 * Carries one booster gain to AnalyticsUtils, which sends it as "track_item".
 */
#pragma once

#include <string>

// Boosters received.
struct ItemSourceEvent {
  const char* type = "";
  std::string name;
  int value = 0;
};
