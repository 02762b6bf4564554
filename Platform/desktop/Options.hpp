#pragma once

#include <optional>
#include <string>

namespace desktop {

/// pairo's command line.
struct Options {
  /// The game's writable folder; empty: a fresh temporary folder, kept and named at exit.
  std::string writable;
  std::optional<unsigned> seed;
  /// Levels the automatic player plays before it quits; 0: no automatic player.
  int levels = 0;
  std::string script;
  std::string hostConfig;
  std::string screenshots;
  std::string transcript;
  bool realtime = false;
  bool ads = false;
  /// Seconds of game time after which the run ends whatever it is doing.
  double maxSeconds = 0;
  /// For the kill test: the process kills itself with SIGKILL after this frame (0: never).
  long long killAtFrame = 0;

  /// Reads argv; nothing (and the reason in `error`) for a bad command line.
  static std::optional<Options> parse(int argc, char** argv, std::string& error);
  static const char* usage();
};

}  // namespace desktop
