#pragma once

// An interstitial that completed.
struct ShowEvent {
  const char* result = "";
};
