#pragma once

#include <string>

// A reward paid out after a rewarded ad.
struct RewardEvent {
  const char* result = "";
  std::string name;
  int value = 0;
};
