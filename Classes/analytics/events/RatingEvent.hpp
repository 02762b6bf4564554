#pragma once

// The answer of the rate dialog.
struct RatingEvent {
  const char* result = "";
};
