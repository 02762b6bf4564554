#pragma once

#include <string>

// A booster used up.
struct ItemSinkEvent {
  const char* type = "";
  std::string name;
  int value = 0;
};
