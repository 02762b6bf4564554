/*
 * Starts the program through a shell, collects its standard output and gives tests that text as
 * lines, stamped lines or game times. runPairo fills a PairoResult, whose query methods split the
 * stored text anew on each call. freshFolder records each folder in one process-wide list, and an
 * environment registered at start-up clears that list after the last test. readTranscript is built
 * on readFile, so a file that cannot be opened reads as no entries, not as an error.
 */
#include "PairoRun.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace e2e {

namespace {

// The folders of this process's tests: removed at the end when every test passed, kept for a
// look otherwise.
std::vector<std::filesystem::path>& folders() {
  static std::vector<std::filesystem::path> made;
  return made;
}

class RemoveFolders : public ::testing::Environment {
 public:
  void TearDown() override {
    // Passed() speaks for the whole test program, so one failed test keeps the folders of all the
    // others too.
    if (!::testing::UnitTest::GetInstance()->Passed()) return;
    std::error_code ignored;
    for (const auto& folder : folders()) std::filesystem::remove_all(folder, ignored);
  }
};

// Registered during static initialisation, before the tests run; googletest owns and deletes the
// object.
[[maybe_unused]] ::testing::Environment* const kRemoveFolders = ::testing::AddGlobalTestEnvironment(new RemoveFolders);

std::string quoted(const std::string& word) {
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the word, adds \' and opens it
  // again: it's becomes 'it'\''s'.
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The text after the "[   t s] " stamp of a runner line that begins with `prefix` there; npos
// when the line is not one.
std::size_t stampedText(const std::string& line, const std::string& prefix) {
  // In "[ 3.0 s] quit" the bracket closes at 7, so the text begins at 9.
  const auto close = line.find("] ");
  if (line.rfind("[", 0) == 0 && close != std::string::npos && line.compare(close + 2, prefix.size(), prefix) == 0) {
    return close + 2;
  }
  return std::string::npos;
}

}  // namespace

std::vector<std::string> PairoResult::lines() const {
  std::vector<std::string> all;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

std::vector<std::string> PairoResult::linesStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const auto& line : lines()) {
    if (const auto text = stampedText(line, prefix); text != std::string::npos) found.push_back(line.substr(text));
  }
  return found;
}

double PairoResult::timeOf(const std::string& prefix) const {
  for (const auto& line : lines()) {
    // Takes what lies between "[" and " s]"; stod skips the padding blanks.
    if (stampedText(line, prefix) != std::string::npos) return std::stod(line.substr(1, line.find(" s]") - 1));
  }
  return -1;
}

PairoResult runPairo(const std::vector<std::string>& arguments) {
  std::string command = quoted(ZO_PAIRO);
  for (const auto& a : arguments) command += " " + quoted(a);
  command += " 2>/dev/null";
  PairoResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  // exitCode stays -1 here, so a test that expects 0 fails.
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status, which has to be unpacked before it can be compared with an exit
  // code.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::filesystem::path freshFolder(const std::string& name) {
  auto path = std::filesystem::temp_directory_path() / ("pairo-e2e-" + std::to_string(::getpid()) + "-" + name);
  // The process id keeps parallel runs apart; removing first clears what an earlier process with
  // the same id left.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  folders().push_back(path);
  return path;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<nlohmann::json> readTranscript(const std::filesystem::path& path) {
  std::vector<nlohmann::json> entries;
  std::istringstream in(readFile(path));
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a malformed line yields a discarded value, which is no object and is
    // skipped.
    auto entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_object()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace e2e
