// Replays fuzz/corpus/<target>/ through each fuzz target, so the inputs that once failed stay
// fixed in every build without running the fuzzer.

#include <fuzz/Target.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(ZO_SOURCE_DIR) / "fuzz" / "corpus";

// Directory iteration has no specified order, so the paths are sorted to replay and report in the
// same order on each run. Subfolders are skipped, and a missing folder throws.
std::vector<fs::path> inputsOf(const std::string& name) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kCorpus / name)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Comparing the two sets for equality catches a target without a folder as well as a folder left
// behind by a removed target. An empty folder passes here and is caught by the replay test.
TEST(FuzzCorpus, EveryTargetHasACorpusAndEveryCorpusATarget) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  std::set<std::string> names;
  for (const fuzz::Target& target : fuzz::targets()) names.insert(std::string(target.name));
  EXPECT_EQ(folders, names);
}

class FuzzCorpusReplay : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCorpusReplay, EveryInputPassesItsOracle) {
  const fuzz::Target& target = GetParam();
  const std::vector<fs::path> inputs = inputsOf(std::string(target.name));
  EXPECT_FALSE(inputs.empty()) << "a target without seeds";
  for (const fs::path& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catching per input lets the remaining files run after one fails, and the message names the
    // file to look at.
    try {
      fuzz::runInput(target, input);
    } catch (const std::exception& e) {
      ADD_FAILURE() << path.filename() << ": " << e.what();
    }
  }
}

// Each target becomes its own test case named after it, so target names must be unique and valid
// as GoogleTest parameter names.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusReplay, ::testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
