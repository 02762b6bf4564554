/*
 * Checks the settings store from both sides: through typed zo::get and zo::set calls, and through
 * the JSON text left on disk. Values are kept as strings under numeric ids, and a default that has
 * been read is stored like a written value. The file is checked after stepping one frame, which is
 * when pending values are written. Reopening the store plays the part of a restart.
 */
#include "zo/data/DataFixture.hpp"

#include "managers/GPreferences.hpp"
#include "managers/GameSettings.hpp"

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A store of its own per test (the game's instance lives for the whole process).
struct Store final : GPreferences {};

class GPreferencesTest : public datatest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    reopen();
  }
  void TearDown() override {
    store_.reset();
    DataFixture::TearDown();
  }
  void reopen() {
    // The old store is destroyed before the new one is created, so the two never exist side by
    // side.
    store_.reset();
    store_ = std::make_unique<Store>();
    store_->initialize();
  }
  std::string file() const { return readFile(writable(GPreferences::FileName)); }

  std::unique_ptr<Store> store_;
};

TEST_F(GPreferencesTest, AFreshInstallReadsEveryDefaultAndStoresWhatWasRead) {
  EXPECT_TRUE(zo::get<SoundEnabled>());
  EXPECT_TRUE(zo::get<MusicEnabled>());
  EXPECT_TRUE(zo::get<FirstLaunchGift>());
  EXPECT_FALSE(zo::get<GameServiceSignedIn>());
  EXPECT_EQ(zo::get<LanguageSetting>(), "0");
  EXPECT_EQ(zo::get<LaunchCount>(), 0);
  EXPECT_EQ(zo::get<WelcomeBackTime>(), 0L);
  stepFrames(1);
  // Keys sort as text, which puts 12 and 19 before 2.
  EXPECT_EQ(file(), R"({"0":"1","1":"1","12":"0","19":"0","2":"1","3":"0","4":"0"})");
}

TEST_F(GPreferencesTest, TheFirstFrameOfAFirstLaunchWritesTheDocumentedFile) {
  // What the start-up does before its first frame.
  if (zo::get<FirstLaunchGift>()) zo::set<FirstLaunchGift>(false);
  // The result is not needed: the read alone puts the default of id 3 into the file.
  zo::get<GameServiceSignedIn>();
  if (zo::get<LanguageSetting>() != "vi") zo::detail::set0(4, "", "en");
  zo::set<LaunchCount>(zo::get<LaunchCount>() + 1);
  stepFrames(1);
  EXPECT_EQ(file(), R"({"12":"1","2":"0","3":"0","4":"en"})");

  reopen();
  EXPECT_FALSE(zo::get<FirstLaunchGift>());
  EXPECT_EQ(zo::get<LaunchCount>(), 1);
  EXPECT_EQ(zo::get<LanguageSetting>(), "en");
}

TEST_F(GPreferencesTest, WritesKeepTheLastValueOfTheFrameAndTruncateFloats) {
  zo::set<LastMatchTime>(12.9f);
  EXPECT_EQ(zo::get<LastMatchTime>(), 12L);
  // Truncation goes toward zero: 12.9 is stored as 12 and -0.5 as 0, not -1.
  zo::set<LevelStartTime>(-0.5f);
  zo::set<DailyHintAds>(1);
  zo::set<DailyHintAds>(2);
  stepFrames(1);
  EXPECT_EQ(file(), R"({"15":"12","18":"0","7":"2"})");
}

TEST_F(GPreferencesTest, IdsOfTwentyOrMoreAreNeverWritten) {
  zo::set<zo::DataInfo<20, int>>(5);
  EXPECT_EQ((zo::get<zo::DataInfo<21, std::string>>()), "");
  stepFrames(1);
  // Not even an empty file is written for such ids.
  EXPECT_EQ(writes(writable(GPreferences::FileName)), 0);
}

TEST_F(GPreferencesTest, ADamagedValueIsReportedAndReplacedByItsDefault) {
  // Closed before the damaged file is planted, so that the reopened store reads exactly this text.
  store_.reset();
  writeFile(writable(GPreferences::FileName), R"({"0":"yes","12":"letters","15":"7","3":"true"})");
  reopen();
  EXPECT_TRUE(zo::get<SoundEnabled>());
  EXPECT_EQ(zo::get<LaunchCount>(), 0);
  EXPECT_FALSE(zo::get<GameServiceSignedIn>());
  EXPECT_EQ(zo::get<LastMatchTime>(), 7L);
  // One report each for ids 0, 12 and 3. The 7 under id 15 is valid and survives.
  EXPECT_EQ(engine::LogCapture::assertionCount(), 3u);
  stepFrames(1);
  EXPECT_EQ(file(), R"({"0":"1","12":"0","15":"7","3":"0"})");
}

TEST(GPreferencesHashTest, TheHashedModesUseSha1) {
  struct Probe final : GPreferences {};
  Probe probe;
  // The expected text is the well-known SHA-1 digest of "abc" in lowercase hex.
  EXPECT_EQ(probe.calculateHash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
