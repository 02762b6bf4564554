#pragma once

// A board started, or a level was won or lost.
struct PlayEvent {
  const char* result = "";
  int session = 0;
};
