/*
 * Follows preference values from zo::set through a store's memory to its JSON file and back. An
 * opened store answers reads from memory at once and marks itself changed; the next frame queues
 * the whole object for the engine's writer thread, and a flush or the store's destruction does so
 * without a frame. The tests therefore step frames before they look at the file, and the fixture's
 * readers wait for the writer. Damaged files, failed writes and hashed values are covered as well.
 */
#include "DataFixture.hpp"

#include <zo/core/DataInfo.hpp>
#include <zo/core/Preferences.hpp>

#include <engine/DurableFile.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

// A store keyed by the decimal id, answering only what it holds.
class TestPreferences final : public zo::Preferences {
 public:
  TestPreferences() = default;
  ~TestPreferences() = default;

  void onSaving(unsigned long id, const std::string& key, const std::string& value) override {
    // Id and key are joined directly: id 7 with an empty key is stored under "7". onLoading has to
    // build the name in the same way.
    save(std::to_string(id) + key, value, mode);
  }
  bool onLoading(unsigned long id, const std::string& key, std::string& value) override {
    return load(std::to_string(id) + key, value, mode);
  }
  std::string getDefaultValue(unsigned long, const std::string&) const override { return ""; }
  // std::hash need only agree with itself within one run of the program, which is enough here
  // because each digest is checked by the process that made it.
  std::string calculateHash(const std::string& text) const override {
    return std::to_string(std::hash<std::string>{}(text));
  }

  Encryption mode = Encryption::Plain;
};

class PreferencesTest : public datatest::DataFixture {
 protected:
  // The store takes part in zo::set and zo::get while the returned pointer lives, so tests control
  // its lifetime by scope or reset().
  std::unique_ptr<TestPreferences> open(const std::string& name = "prefs.json") {
    auto store = std::make_unique<TestPreferences>();
    store->initializeWithFilename(name);
    return store;
  }
  std::string path() const { return writable("prefs.json"); }
};

TEST_F(PreferencesTest, WritesOnceOnTheFrameAfterChangesAsSortedCompactJson) {
  auto store = open();
  stepFrames(3);
  EXPECT_EQ(writes(path()), 0);  // nothing changed, nothing written

  zo::set<zo::DataInfo<2, int>>(5);
  zo::set<zo::DataInfo<10, int>>(1);
  zo::set<zo::DataInfo<1, std::string>>(std::string("first"));
  zo::set<zo::DataInfo<1, std::string>>(std::string("second"));
  // Visible at once, before any write.
  EXPECT_EQ((zo::get<zo::DataInfo<1, std::string>>()), "second");
  EXPECT_EQ(writes(path()), 0);

  stepFrames(1);
  EXPECT_EQ(writes(path()), 1);
  // Keys sort as text, not as numbers, so "10" comes before "2". The four sets, two of them on id
  // 1, end in a single write holding the last values.
  EXPECT_EQ(readFile(path()), R"({"1":"second","10":"1","2":"5"})");
  stepFrames(5);
  EXPECT_EQ(writes(path()), 1);
}

TEST_F(PreferencesTest, ANewStoreReadsBackWhatTheOldOneWrote) {
  {
    // The inner scope destroys the first store, so the values read below can come from nowhere but
    // the file.
    auto store = open();
    zo::set<zo::DataInfo<3, long>>(99L);
    zo::set<zo::DataInfo<4, std::string>>(std::string("h\xc3\xa9llo \"quoted\""));
    stepFrames(1);
  }
  auto store = open();
  EXPECT_EQ((zo::get<zo::DataInfo<3, long>>()), 99L);
  EXPECT_EQ((zo::get<zo::DataInfo<4, std::string>>()), "h\xc3\xa9llo \"quoted\"");
}

TEST_F(PreferencesTest, PendingWritesReachTheFileWhenTheStoreGoesOrIsFlushed) {
  auto store = open();
  zo::set<zo::DataInfo<1, int>>(1);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(readFile(path()), R"({"1":"1"})");
  // Having nothing to write counts as success, so true doesn't mean that a write took place.
  EXPECT_TRUE(store->flush());  // nothing new: no second write
  EXPECT_EQ(writes(path()), 1);

  zo::set<zo::DataInfo<1, int>>(2);
  store.reset();  // destroyed before any frame ran
  EXPECT_EQ(readFile(path()), R"({"1":"2"})");
}

TEST_F(PreferencesTest, AnEmptyStoreIsWrittenAsNullAndReadsBackEmpty) {
  writeFile(path(), "{}");
  auto store = open();
  // No frame is stepped here, so the rewrite from "{}" to "null" comes from the forced load
  // itself.
  store->forceLoadData();
  EXPECT_EQ(readFile(path()), "null");
  auto again = open("prefs.json");
  std::string value;
  EXPECT_FALSE(again->load("1", value, zo::Preferences::Encryption::Plain));
}

TEST_F(PreferencesTest, NonStringMembersAreSkippedAndTheRestKept) {
  writeFile(path(), R"({"1":"a","2":3,"3":"c"})");
  auto store = open();
  std::string value;
  EXPECT_TRUE(store->load("1", value, zo::Preferences::Encryption::Plain));
  EXPECT_FALSE(store->load("2", value, zo::Preferences::Encryption::Plain));
  EXPECT_TRUE(store->load("3", value, zo::Preferences::Encryption::Plain));
  // The refused load of "2" doesn't matter here: value holds what the last successful load put
  // there.
  EXPECT_EQ(value, "c");
  EXPECT_EQ(engine::LogCapture::count("is not a string"), 1u);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndReplacedByAValidObject) {
  // Nested beyond 32 levels, here in a member that would be skipped: unreadable too.
  const std::string deep = R"({"1":"a","2":)" + std::string(32, '[') + std::string(32, ']') + "}";
  for (const std::string& text : {std::string("{not json"), std::string("[1,2]"), std::string("42"), deep}) {
    writeFile(path(), text);
    // Removes the copy left by the previous round, so the check below can't pass on an old one.
    std::filesystem::remove(path() + ".corrupt");
    auto store = open();
    EXPECT_EQ(readFile(path() + ".corrupt"), text);
    // The old content is not merged: after a set and one frame the file holds the new member
    // alone.
    zo::set<zo::DataInfo<7, int>>(7);
    stepFrames(1);
    EXPECT_EQ(readFile(path()), R"({"7":"7"})");
  }
  EXPECT_EQ(engine::LogCapture::count("prefs.json nests deeper than 32 levels", 6), 1u);
}

TEST_F(PreferencesTest, AValueThatIsNotUtf8IsWrittenWithAReplacementAndLaterWritesGoOn) {
  auto store = open();
  // The literal is split because a hex escape takes in every hex digit that follows: "\xffb" would
  // be read as one escape, not as a byte and the letter b.
  zo::set<zo::DataInfo<1, std::string>>(
      std::string("a\xff"
                  "b"));
  stepFrames(1);
  // The bytes EF BF BD are U+FFFD, the Unicode replacement character, standing in for the lone FF
  // byte.
  EXPECT_EQ(readFile(path()),
            "{\"1\":\"a\xef\xbf\xbd"
            "b\"}");
  zo::set<zo::DataInfo<2, int>>(2);
  stepFrames(1);
  EXPECT_EQ(writes(path()), 2);
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedOnLaterFrames) {
  auto store = open();
  // A non-empty folder where the file should be: the rename over it fails.
  std::filesystem::create_directories(path() + "/blocker");
  zo::set<zo::DataInfo<1, int>>(1);
  stepFrames(1);  // queued; the writer thread fails on it
  engine::DurableFile::waitForWriter();
  stepFrames(1);  // the failure reaches the engine thread, which queues the text again
  engine::DurableFile::waitForWriter();
  EXPECT_GE(engine::LogCapture::count("failed to write"), 1u);
  // The retry has failed by now too, as the folder was still in the way, so the coming frames must
  // pick up that failure and queue the text once more.
  std::filesystem::remove_all(path());
  stepFrames(2);
  EXPECT_EQ(readFile(path()), R"({"1":"1"})");
}

TEST_F(PreferencesTest, HashedModesCheckTheDigestAgainstTheKey) {
  auto store = open();
  store->save("A", "with_underscore", zo::Preferences::Encryption::HashedWithKey);
  std::string stored;
  // Reading in Plain mode returns the text as stored, digest included, which the next step copies
  // to another key.
  ASSERT_TRUE(store->load("A", stored, zo::Preferences::Encryption::Plain));
  std::string value;
  EXPECT_TRUE(store->load("A", value, zo::Preferences::Encryption::HashedWithKey));
  EXPECT_EQ(value, "with_underscore");

  store->save("B", stored, zo::Preferences::Encryption::Plain);  // copied by hand to another key
  // The digest was made with key "A", so the same text under "B" doesn't match. The load returns
  // false but still fills value with the raw stored text, so callers must go by the result and not
  // by the output.
  EXPECT_FALSE(store->load("B", value, zo::Preferences::Encryption::HashedWithKey));
  EXPECT_EQ(value, stored);

  store->save("C", "v_1", zo::Preferences::Encryption::HashedWithoutSalt);
  EXPECT_TRUE(store->load("C", value, zo::Preferences::Encryption::HashedWithoutSalt));
  EXPECT_EQ(value, "v_1");
}

TEST_F(PreferencesTest, ASecondInitializationChangesNothing) {
  auto store = open();
  // The first file name stays in force; a second call neither moves the store nor reopens it.
  store->initializeWithFilename("other.json");
  EXPECT_EQ(store->getFilePath(), path());
}

}  // namespace
