#pragma once

#include <string>

namespace zo::facebook {

/// How a graph request ended. `response` is the host's response body as text (it is not read
/// here) and may hold personal data.
struct GraphResult {
  bool successful = false;
  std::string response;
  std::string errorMessage;
};

}  // namespace zo::facebook
