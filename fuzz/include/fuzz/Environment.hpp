#pragma once

#include <string>
#include <string_view>

namespace fuzz {

/// The engine state every target reads against, made once per process: the log kept quiet, a
/// window of 960 x 640 pixels at the game's 480 x 320 design size, the shipped resources as the
/// resource root (the level templates) and a writable folder of its own in the temporary
/// directory, removed at exit.
class Environment {
 public:
  static Environment& get();

  /// `data` as the file `name` of the writable folder; answers its full path.
  std::string writeFile(const std::string& name, std::string_view data) const;
  /// After each input: releases what the input left in the autorelease pool and the caches and
  /// forgets the captured log, so that a run of millions of inputs does not grow.
  void endInput() const;

  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  Environment();
  ~Environment();

  std::string folder_;
};

}  // namespace fuzz
