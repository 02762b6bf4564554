#include <engine/Application.hpp>
#include <engine/DurableFile.hpp>
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KernelFixture.hpp"

namespace {

using engine::DurableFile;
using engine::FileUtils;
using engine::LogCapture;
namespace fs = std::filesystem;

class DurableFileTest : public enginetest::KernelFixture {
 protected:
  static std::string path(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + name; }
  static std::string contents(const std::string& file) {
    DurableFile::waitForWriter();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int writes(const std::string& file) {
    DurableFile::waitForWriter();
    return FileUtils::getInstance()->getWriteCount(file);
  }
};

TEST_F(DurableFileTest, QueuedVersionsOfAFileCoalesceIntoTheNewestAndNeverGoBack) {
  DurableFile a(path("a.json"));
  DurableFile b(path("b.json"));
  DurableFile::holdWriter(true);
  EXPECT_TRUE(a.writeAsync("a1"));
  a.writeAsync("a2");
  b.writeAsync("b1");
  a.writeAsync("a3");
  EXPECT_TRUE(a.hasPendingWrite());
  DurableFile::holdWriter(false);
  EXPECT_TRUE(a.flush());
  EXPECT_FALSE(a.hasPendingWrite());
  EXPECT_EQ(contents(a.getPath()), "a3");
  EXPECT_EQ(contents(b.getPath()), "b1");
  EXPECT_EQ(writes(a.getPath()), 1);
  EXPECT_EQ(writes(b.getPath()), 1);

  // A write on the engine thread drops an older version still queued, so the file never goes back.
  DurableFile::holdWriter(true);
  a.writeAsync("a4");
  EXPECT_TRUE(a.write("a5"));
  DurableFile::holdWriter(false);
  EXPECT_EQ(contents(a.getPath()), "a5");
  EXPECT_EQ(writes(a.getPath()), 2);

  // A read waits for the queued version; another handle on the same file shares its queue.
  DurableFile again(FileUtils::getInstance()->getWritablePath() + "./a.json");
  a.writeAsync("a6");
  EXPECT_EQ(again.read(), "a6");
  DurableFile::holdWriter(true);
  a.writeAsync("a7");
  EXPECT_TRUE(again.hasPendingWrite());
  DurableFile::holdWriter(false);
}

TEST_F(DurableFileTest, AFailedWriteIsReportedOnTheEngineThreadAndRetriedOnLaterFrames) {
  for (const bool async : {true, false}) {
    SCOPED_TRACE(async ? "queued" : "written at once");
    LogCapture::clear();
    const std::string file = path(async ? "queued.json" : "direct.json");
    fs::create_directories(file + "/blocker");  // the rename over a folder fails
    DurableFile durable(file);
    if (async) {
      EXPECT_TRUE(durable.writeAsync("v1"));
      DurableFile::waitForWriter();
      EXPECT_EQ(LogCapture::count("failed to write"), 0u) << "the error line is written on the engine thread";
      stepFrames(1);
    } else {
      EXPECT_FALSE(durable.write("v1"));
    }
    EXPECT_EQ(LogCapture::count("failed to write"), 1u);
    EXPECT_TRUE(durable.hasPendingWrite());
    EXPECT_FALSE(durable.flush()) << "tried once more at once, still failing";

    fs::remove_all(file);
    stepFrames(2);
    EXPECT_EQ(contents(file), "v1");
    EXPECT_FALSE(durable.hasPendingWrite());
    EXPECT_TRUE(durable.flush());

    // A newer version replaces a failed one: the retry never writes the older bytes over it.
    fs::remove(file);
    fs::create_directories(file + "/blocker");
    durable.writeAsync("v2");
    DurableFile::waitForWriter();
    fs::remove_all(file);
    EXPECT_FALSE(durable.writeAsync("v3")) << "the last write failed";
    DurableFile::waitForWriter();
    stepFrames(3);
    EXPECT_EQ(contents(file), "v3");
    EXPECT_FALSE(durable.hasPendingWrite());
  }
}

// An application that saves when it goes to the background, as the game does.
class SavingApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    DurableFile(FileUtils::getInstance()->getWritablePath() + "state.json").writeAsync("saved");
  }
  void applicationWillEnterForeground() override {}
};

TEST_F(DurableFileTest, GoingToTheBackgroundAndAnOrderlyExitWaitForWhatIsQueued) {
  {
    SavingApplication app;
    app.launch();
    app.enterBackground();
    // No wait for the writer here: the write is done when enterBackground returns.
    EXPECT_EQ(FileUtils::getInstance()->getWriteCount(path("state.json")), 1);
  }

  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Held, the writer cannot have written it before the exit begins.
    DurableFile::holdWriter(true);
    DurableFile(path("exit.json")).writeAsync("written at exit");
    std::exit(0);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(contents(path("exit.json")), "written at exit");
}

}  // namespace
