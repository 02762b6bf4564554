#pragma once

// The outcome of a rewarded ad.
struct WatchEvent {
  const char* result = "";
};
