#pragma once

#include <string>

// An error worth reporting.
struct ErrorEvent {
  std::string result;
};
