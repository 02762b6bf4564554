// The engine thread and the durable files' writer thread at once: queued, direct and failing
// writes of several files, reads, flushes, held and released queues and frames that carry failure
// reports and retries. Run again under ThreadSanitizer.

#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using engine::DurableFile;
namespace fs = std::filesystem;

class DurableThreadsTest : public enginetest::KernelFixture {};

TEST_F(DurableThreadsTest, TheEngineThreadAndTheWriterShareTheQueueCleanly) {
  const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
  std::vector<DurableFile> files;
  for (int i = 0; i < 4; ++i) files.emplace_back(folder + "file" + std::to_string(i) + ".json");
  fs::create_directories(files[3].getPath() + "/blocker");  // every write of it fails until the end

  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    const std::string text = std::to_string(round);
    const bool held = round % 10 == 5;  // versions pile up and are coalesced when released
    if (held) DurableFile::holdWriter(true);
    for (int copy = held ? 3 : 1; copy > 0; --copy) {
      for (auto& file : files) file.writeAsync(text);
    }
    if (held) DurableFile::holdWriter(false);
    if (round % 7 == 0) files[1].write("direct " + text);
    if (round % 11 == 0) {
      EXPECT_EQ(files[2].read(), text);
    }
    if (round % 13 == 0) {
      EXPECT_TRUE(files[0].flush());
    }
    stepFrames(1);  // failure reports reach the engine thread; retries are queued
  }
  DurableFile::holdWriter(false);
  DurableFile::waitForWriter();
  fs::remove_all(files[3].getPath());
  stepFrames(2);
  EXPECT_TRUE(DurableFile::flushAll());
  for (const auto& file : files) {
    std::ifstream in(file.getPath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::to_string(kRounds - 1)) << file.getPath();
    EXPECT_FALSE(file.hasPendingWrite());
  }
}

}  // namespace
