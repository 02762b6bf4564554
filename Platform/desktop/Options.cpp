/*
 * Reads the command line from left to right into an `Options`, then checks the combinations that
 * exclude each other. The first problem stops the reading, with the reason in `error` and no
 * options returned. Repeating an option that takes a value keeps the last one.
 */
#include "Options.hpp"

#include <charconv>
#include <cstring>
#include <string_view>

namespace desktop {

namespace {

// The whole text must be used up: "12" passes, while "12x", an empty text or a number too large
// for `T` fails. A leading minus fails for an unsigned `T`, so a seed of -1 is refused.
template <typename T>
bool number(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Options::usage() {
  return "usage: pairo [--writable DIR] [--seed N] [--levels N] [--script FILE] [--host-config FILE]\n"
         "             [--screenshots DIR] [--transcript FILE] [--realtime] [--max-seconds S] [--ads]\n"
         "             [--kill-at-frame N]";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      // Moving `i` on takes the value out of the loop, so it is not read as an option in its turn.
      into = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--realtime") {
      options.realtime = true;
    } else if (arg == "--ads") {
      options.ads = true;
    } else if (arg == "--writable") {
      if (!value(options.writable)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (arg == "--host-config") {
      if (!value(options.hostConfig)) return std::nullopt;
    } else if (arg == "--screenshots") {
      if (!value(options.screenshots)) return std::nullopt;
    } else if (arg == "--transcript") {
      if (!value(options.transcript)) return std::nullopt;
    } else if (arg == "--seed") {
      unsigned seed = 0;
      if (!value(text) || !number(text, seed)) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--levels") {
      // The order of the tests matters: the range is checked only once a number has been read.
      if (!value(text) || !number(text, options.levels) || options.levels < 0) {
        error = "--levels takes a whole number of 0 or more";
        return std::nullopt;
      }
    } else if (arg == "--max-seconds") {
      if (!value(text) || !number(text, options.maxSeconds) || options.maxSeconds <= 0) {
        error = "--max-seconds takes a positive number";
        return std::nullopt;
      }
    } else if (arg == "--kill-at-frame") {
      if (!value(text) || !number(text, options.killAtFrame) || options.killAtFrame <= 0) {
        error = "--kill-at-frame takes a positive whole number";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order of the options makes no difference. `--levels 0` is the
  // same as leaving it out and passes next to `--ads`.
  if (options.ads && (options.levels > 0 || !options.script.empty())) {
    error = "--ads runs the ad layer alone: no --levels or --script with it";
    return std::nullopt;
  }
  if (options.levels > 0 && !options.script.empty()) {
    error = "--levels and --script are two ways to play: choose one";
    return std::nullopt;
  }
  return options;
}

}  // namespace desktop
