#pragma once

#include <string>

// A soft-currency purchase that failed.
struct SoftCurrencySinkErrorEvent {
  const char* type = "";
  std::string name;
};
