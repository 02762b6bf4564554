#pragma once

#include <string>

// Soft currency spent.
struct SoftCurrencySinkEvent {
  const char* type = "";
  std::string name;
  int value = 0;
};
