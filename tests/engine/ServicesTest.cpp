/*
 * Exercises the settings store, the audio recorder and the HTTP client against real files in a
 * temporary directory and a fake transport. These services are singletons that outlive a test, so
 * the fixture resets them after the base set-up and takes the fake transport out again before the
 * base teardown. Results are read back from what the services record: files on disk, write counts,
 * captured log lines and audio calls.
 */
#include <engine/AudioEngine.hpp>
#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/HttpClient.hpp>
#include <engine/HttpRequest.hpp>
#include <engine/HttpResponse.hpp>
#include <engine/HttpTransport.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scheduler.hpp>
#include <engine/UserDefault.hpp>

#include <filesystem>
#include <fstream>

#include "KernelFixture.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class ServicesTest : public enginetest::KernelFixture {
 protected:
  void SetUp() override {
    KernelFixture::SetUp();
    AudioEngine::getInstance()->reset();
    // Makes the store forget its values; it reads the file again at the next access. The tests
    // with a broken file depend on this, as they write it after this point.
    UserDefault::getInstance()->reload();
  }
  void TearDown() override {
    // The client shares ownership of a transport set by a test, so without this the fake would
    // stay in use for the next one.
    HttpClient::getInstance()->useDefaultTransport();
    KernelFixture::TearDown();
  }
};

TEST_F(ServicesTest, SettingsStoreSurvivesARestartExactly) {
  auto* store = UserDefault::getInstance();
  // The key is absent, so the default passed in comes back.
  EXPECT_EQ(store->getIntegerForKey("launches", 7), 7);
  store->setIntegerForKey("launches", 3);
  store->setDoubleForKey("ratio", 0.1 + 0.2);
  store->setBoolForKey("sound", false);
  store->setStringForKey("name", "Xin chào \"x\"");
  store->reload();  // a new process reading the same file
  EXPECT_EQ(store->getIntegerForKey("launches"), 3);
  // Compared exactly: 0.1 + 0.2 is not the double nearest to 0.3, so a file that kept too few
  // digits would fail here.
  EXPECT_EQ(store->getDoubleForKey("ratio"), 0.1 + 0.2);
  EXPECT_FALSE(store->getBoolForKey("sound", true));
  EXPECT_EQ(store->getStringForKey("name"), "Xin chào \"x\"");
  EXPECT_EQ(store->getStringForKey("launches", "d"), "d") << "typed: an int is not a string";
  // One write for each of the four sets; the reload and the reads add none.
  EXPECT_EQ(FileUtils::getInstance()->getWriteCount(store->getFilePath()), 4);

  // A set followed by a flush (what every caller of the store does) is one write; nothing
  // unsaved, nothing written.
  store->setIntegerForKey("launches", 4);
  EXPECT_TRUE(store->flush());
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(FileUtils::getInstance()->getWriteCount(store->getFilePath()), 5);
  store->reload();
  EXPECT_EQ(store->getIntegerForKey("launches"), 4);
}

TEST_F(ServicesTest, DamagedSettingsFileIsMovedAsideAndDefaultsUsed) {
  auto* store = UserDefault::getInstance();
  const std::string path = store->getFilePath();
  // The temporary stream closes at the end of the statement, so the cut-off text is on disk before
  // the store reads it.
  std::ofstream(path) << "{\"launches\": {\"type\": \"int\", \"val";
  EXPECT_EQ(store->getIntegerForKey("launches", 9), 9);
  EXPECT_TRUE(fs::exists(path + ".corrupt"));
  EXPECT_EQ(LogCapture::count("damaged", 6), 1u);
  store->setIntegerForKey("launches", 1);
  store->reload();
  // After the damaged file is moved away the store works on normally and writes a new one.
  EXPECT_EQ(store->getIntegerForKey("launches"), 1);
}

TEST_F(ServicesTest, SettingsFileNestedTooDeepIsMovedAsideLikeADamagedOne) {
  auto* store = UserDefault::getInstance();
  const std::string path = store->getFilePath();
  // 33 levels: the root, the entry and 31 arrays in its value.
  std::ofstream(path) << R"({"launches": {"type": "int", "value": 3}, "deep": {"type": "x", "value": )"
                      << std::string(31, '[') << std::string(31, ']') << "}}";
  // The launches entry is well formed, yet 9 comes back instead of 3: one value that nests too
  // deeply rejects the whole file.
  EXPECT_EQ(store->getIntegerForKey("launches", 9), 9);
  EXPECT_TRUE(fs::exists(path + ".corrupt"));
  EXPECT_EQ(LogCapture::count("nests deeper than 32 levels", 6), 1u);
  EXPECT_EQ(LogCapture::count("damaged", 6), 1u);
}

TEST_F(ServicesTest, AudioRecordsCallsAndState) {
  fs::create_directories(tempDir_ / "sound");
  // The content does not matter, as the files only have to be found.
  std::ofstream(tempDir_ / "sound" / "click.wav") << "x";
  std::ofstream(tempDir_ / "sound" / "theme.mp3") << "x";
  FileUtils::getInstance()->addSearchPath("sound");
  auto* audio = AudioEngine::getInstance();
  audio->pauseBackgroundMusic();  // nothing playing: nothing changes
  EXPECT_FALSE(audio->isBackgroundMusicPaused());
  EXPECT_EQ(audio->playEffect("click.wav"), 1u);
  const unsigned int loop = audio->playEffect("click.wav", true, 1.0f, 0.0f, 0.5f);
  EXPECT_EQ(loop, 2u);
  // Only the looping effect is listed; the one started without a loop does not count as playing.
  EXPECT_EQ(audio->getPlayingEffects().size(), 1u);
  audio->playEffect("missing.wav");
  audio->playBackgroundMusic("theme.mp3", true);
  audio->setBackgroundMusicVolume(0.4f);
  audio->pauseBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPaused());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopAllEffects();
  EXPECT_TRUE(audio->getPlayingEffects().empty());
  const auto& calls = audio->getCalls();
  // Stops the test before the indexed reads below could run past the end. Entry 0 is the pause
  // made at the start, recorded though it changed nothing, so the effects begin at 1.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[1].name, "playEffect");
  EXPECT_EQ(calls[1].path, FileUtils::getInstance()->getDefaultResourceRootPath() + "sound/click.wav");
  EXPECT_EQ(calls[2].args, "loop,1,0,0.5");
  EXPECT_EQ(calls[3].path, "") << "missing files are recorded as not found";
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.4f);
}

// Answers on the engine thread after a number of frames.
class FakeTransport : public HttpTransport {
 public:
  // Returns before answering, so done is copied into the timer's function. The request count makes
  // each timer name unique; with one shared name a second request would replace the first one's
  // pending answer.
  void perform(const Request& request, bool, Done done) override {
    requests.push_back(request);
    auto* scheduler = Director::getInstance()->getScheduler();
    scheduler->scheduleOnce(
        [done](float) {
          Result r;
          r.succeeded = true;
          r.status = 200;
          r.body = {'o', 'k'};
          done(r);
        },
        this, 0.0f, "answer" + std::to_string(requests.size()));
  }
  std::vector<Request> requests;
};

TEST_F(ServicesTest, HttpAnswersArriveOnTheEngineThreadAndOtherSchemesFail) {
  auto fake = std::make_shared<FakeTransport>();
  HttpClient::getInstance()->setTransport(fake);
  std::vector<std::string> results;
  auto ask = [&](const std::string& url) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
      // Joins success, status, body and error text into one string, such as "1:200:ok", where the
      // error part is empty.
      results.push_back(std::to_string(response->isSucceed()) + ":" + std::to_string(response->getResponseCode()) +
                        ":" + std::string(response->getBody().begin(), response->getBody().end()) +
                        response->getErrorBuffer());
    });
    HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new. The answer arrives frames later, so the client
    // cannot rely on the caller's reference.
    request->release();
  };
  ask("https://example.invalid/avatar.png");
  ask("file:///etc/passwd");
  EXPECT_TRUE(results.empty()) << "never inside send";
  EXPECT_EQ(fake->requests.size(), 1u) << "the file URL never reaches the transport";
  stepFrames(1);
  // The refusal is delivered in the first frame. The fake's timer also fires in that frame, but
  // its answer reaches the callback only in the second one.
  EXPECT_EQ(results, std::vector<std::string>{"0:0:unsupported URL scheme"});
  stepFrames(1);
  EXPECT_EQ(results.back(), "1:200:ok");
}

}  // namespace
