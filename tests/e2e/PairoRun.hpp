#pragma once

// Runs pairo as a child process and keeps what it printed.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct PairoResult {
  int exitCode = -1;
  int signal = 0;
  std::string out;
  std::vector<std::string> lines() const;
  /// The readable lines whose text (after the time stamp) begins with `prefix`.
  std::vector<std::string> linesStartingWith(const std::string& prefix) const;
  /// The game time of the first line starting with `prefix`; -1 when none.
  double timeOf(const std::string& prefix) const;
};

/// pairo with these arguments, to its end.
PairoResult runPairo(const std::vector<std::string>& arguments);

/// A fresh folder for one test.
std::filesystem::path freshFolder(const std::string& name);
std::string readFile(const std::filesystem::path& path);
/// The JSON lines of a transcript file.
std::vector<nlohmann::json> readTranscript(const std::filesystem::path& path);

}  // namespace e2e
