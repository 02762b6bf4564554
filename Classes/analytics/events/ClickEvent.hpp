#pragma once

#include <string>

// A button was pressed.
struct ClickEvent {
  std::string button;
};
