#pragma once

#include <string>

// A free-form event named by its action.
struct CommonEvent {
  const char* action = "";
  std::string label;
  int value = 0;
};
