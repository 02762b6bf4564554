#pragma once

#include <cstdint>
#include <string>

namespace zo::adjust {

/// The attribution SDK's start-up settings, the caller's own (the library holds no token). The
/// numbers of the environment and the log level are the host's. No printing helper: the app
/// token is a credential.
struct Config {
  std::string appToken;
  std::int32_t environment = 0;
  std::int32_t logLevel = 0;
  bool eventBufferingEnabled = false;
};

}  // namespace zo::adjust
