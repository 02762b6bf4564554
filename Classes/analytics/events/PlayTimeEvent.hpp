#pragma once

// Seconds played in a level that ended.
struct PlayTimeEvent {
  int time = 0;
};
