/*
 * Saves, loads and resets the record of a game in progress, using real files in the fixture's
 * folders. A load takes the record from the writable folder, and when its board string is empty
 * the level's template supplies the board, time and mode. A file that is missing or is not JSON
 * leaves the values alone and falls back on the template of the current level, while JSON that is
 * not a complete, well-typed record makes the load fail. The level templates are shared state, so
 * they are loaded before the record is created.
 */
#include "zo/data/DataFixture.hpp"

#include "data/GameData.hpp"
#include "data/LevelData.hpp"

#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameDataTest : public datatest::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Just levels 1 and 3 have templates; the tests use the gap at level 2 to get a load with
    // nothing to fall back on.
    writeFile((dir_ / "package" / "leveldata.json").string(),
              R"({"level_1":{"board":{"char1":2},"rearrange":0,"time":500},
                  "level_3":{"board":{"char5":4},"rearrange":4,"time":321}})");
    LevelData::getInstance()->initialize("leveldata.json");
    data_ = new GameData();
  }
  void TearDown() override {
    // The record is reference counted: this gives back the reference that came with new.
    data_->release();
    DataFixture::TearDown();
  }
  // Worked out on each call from the writable folder in force, so the answer changes after
  // setWritablePath().
  std::string path() const { return writable("/") + GameData::FileName; }

  GameData* data_ = nullptr;
};

TEST_F(GameDataTest, ANewRecordRoundTripsThroughTheFile) {
  ASSERT_TRUE(data_->save(GameData::FileName));
  // Comparing the whole text pins the order of the members and the spelling of the numbers: times
  // are written as floats (500.0), the other numbers as integers. "default_time" is not written.
  EXPECT_EQ(
      readFile(path()),
      R"({"score":0,"high_score":0,"level":1,"time":500.0,"timeCombo":0.0,"isCheckCombo":false,"str_board":"","rearrangeType":0})");
  // An integer time reads back as that many seconds (a board is kept, so no template replaces it).
  data_->setTime(0.0f);
  writeFile(
      path(),
      R"({"score":0,"high_score":0,"level":1,"time":500,"timeCombo":0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":0})");
  ASSERT_TRUE(data_->load(GameData::FileName));
  EXPECT_EQ(data_->getTime(), 500.0f);

  data_->setScore(1250);
  data_->setHighScore(4000);
  data_->setLevel(2);
  data_->setTime(77.5f);
  data_->setTimeCombo(1.25f);
  data_->setIsCheckCombo(true);
  data_->setStr_board("12_1,7_0");
  data_->setRearrangeType(5);
  ASSERT_TRUE(data_->save(GameData::FileName));

  // A second record starts from its defaults, so the values it shows have come through the file.
  // Level 2 has no template, which does no harm because the board string is not empty.
  GameData* again = new GameData();
  ASSERT_TRUE(again->load(GameData::FileName));
  EXPECT_EQ(again->getScore(), 1250);
  EXPECT_EQ(again->getHighScore(), 4000);
  EXPECT_EQ(again->getLevel(), 2);
  EXPECT_FLOAT_EQ(again->getTime(), 77.5f);
  EXPECT_FLOAT_EQ(again->getTimeCombo(), 1.25f);
  EXPECT_TRUE(again->getIsCheckCombo());
  EXPECT_EQ(again->getStr_board(), "12_1,7_0");  // an unfinished board keeps its own time and mode
  EXPECT_EQ(again->getRearrangeType(), 5);
  again->release();
}

TEST_F(GameDataTest, EachSaveGoesToTheWritableFolderOfTheMoment) {
  ASSERT_TRUE(data_->save(GameData::FileName));
  engine::FileUtils::getInstance()->setWritablePath((dir_ / "other").string());
  data_->setScore(3);
  ASSERT_TRUE(data_->save(GameData::FileName));
  EXPECT_NE(readFile(path()).find("\"score\":3"), std::string::npos);
  // The first file is named through dir_ because path() now leads to the other folder. It still
  // holds the score of 0: the second save neither moved nor changed it.
  EXPECT_NE(readFile((dir_ / "writable" / GameData::FileName).string()).find("\"score\":0"), std::string::npos);
}

TEST_F(GameDataTest, AFreshLevelTakesItsTemplate) {
  // Level 13 has no entry of its own and takes that of level_3: four pictures 5, 321 seconds
  // instead of the saved 12, and mode 4 instead of 1. "default_time" is optional; records without
  // it load as well.
  writeFile(
      path(),
      R"({"score":5,"high_score":9,"level":13,"time":12.0,"timeCombo":0,"isCheckCombo":false,"str_board":"","rearrangeType":1,"default_time":true})");
  ASSERT_TRUE(data_->load(GameData::FileName));
  EXPECT_EQ(data_->getLevel(), 13);
  EXPECT_FLOAT_EQ(data_->getTime(), 321.0f);
  EXPECT_EQ(data_->getRearrangeType(), 4);
  EXPECT_EQ(data_->getBoard(), (std::vector<int>{5, 5, 5, 5}));
  EXPECT_TRUE(data_->getDefaultTime());
}

TEST_F(GameDataTest, AMissingOrNonJsonFileKeepsTheValuesAndAppliesTheTemplate) {
  EXPECT_TRUE(data_->load(GameData::FileName));  // missing: level 1's template
  EXPECT_EQ(data_->getBoard(), (std::vector<int>{1, 1}));
  writeFile(path(), "{\"score\":");
  // For text that is not JSON the result depends on the template of the level already set. At
  // level 1 the load would find one; level 2 has none, so it reports failure.
  data_->setLevel(2);  // no template 2
  data_->setScore(40);
  EXPECT_FALSE(data_->load(GameData::FileName));
  EXPECT_EQ(data_->getScore(), 40);
}

TEST_F(GameDataTest, ASavedGameNestedTooDeepIsReadAsNotJson) {
  const std::string good =
      R"("score":5,"high_score":9,"level":1,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1)";
  // 33 levels in a member nobody reads; and about 60 KB nested 30,000 deep, which overflowed the
  // parser's stack.
  for (const std::string& text :
       {"{" + good + R"(,"extra":)" + std::string(32, '[') + std::string(32, ']') + "}",
        "{" + good + R"(,"extra":)" + std::string(30000, '[') + std::string(30000, ']') + "}"}) {
    // A marker: had the file been read, its score of 5 would replace the 77.
    data_->setScore(77);
    writeFile(path(), text);
    EXPECT_TRUE(data_->load(GameData::FileName));
    EXPECT_EQ(data_->getScore(), 77);
    EXPECT_EQ(data_->getBoard(), (std::vector<int>{1, 1})) << "level 1's template";
  }
  EXPECT_EQ(engine::LogCapture::count("JSONUtils: the text nests deeper than 32 levels; not read", 6), 2u);
  // 32 levels are read.
  writeFile(path(), "{" + good + R"(,"extra":)" + std::string(31, '[') + std::string(31, ']') + "}");
  EXPECT_TRUE(data_->load(GameData::FileName));
  EXPECT_EQ(data_->getScore(), 5);
}

TEST_F(GameDataTest, AnIncompleteOrMistypedSavedGameFailsAndChangesNothing) {
  const std::string good =
      R"("score":5,"high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1)";
  // After the first three, each text is a complete record with one member left out or wrong, so a
  // failure points at that member. The level 4294967296 is 2^32, which would become 0 if it were
  // cut to 32 bits.
  const std::vector<std::string> bad = {
      "{}",
      "[1,2]",
      "\"text\"",
      R"({"score":5,"high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1"})",
      R"({"score":"5","high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5.5,"high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":4,"time":"12","timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":1,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":4,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":5,"rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":0,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":4294967296,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      "{" + good + R"(,"default_time":"yes"})",
      // Times beyond a float would turn infinite, and the next save could not be written whole.
      R"({"score":5,"high_score":9,"level":4,"time":1e300,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
      R"({"score":5,"high_score":9,"level":4,"time":12.5,"timeCombo":-1e39,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})",
  };
  for (const std::string& text : bad) {
    // Set anew for each text. The score comes first in the record, so a load that assigned members
    // as it went would leave a 5 here.
    data_->setScore(77);
    writeFile(path(), text);
    EXPECT_FALSE(data_->load(GameData::FileName)) << text;
    EXPECT_EQ(data_->getScore(), 77) << text;
  }
  // The same members unspoilt do load, so the refusals above come from the single change in each.
  // Level 4 has no template, but the kept board needs none.
  writeFile(path(), "{" + good + "}");
  EXPECT_TRUE(data_->load(GameData::FileName));
  EXPECT_EQ(data_->getScore(), 5);
}

TEST_F(GameDataTest, AFailedLoadKeepsTheFileAsideAndAHighScoreThatStillReads) {
  // As the board starts a game: load, and reset when the load fails; the next save follows.
  const std::string damaged =
      R"({"score":5,"high_score":4200,"level":0,"time":12.5,"timeCombo":0.0,"isCheckCombo":false,"str_board":"1_1","rearrangeType":1})";
  writeFile(path(), damaged);
  ASSERT_FALSE(data_->load(GameData::FileName));
  data_->resetGameData();
  ASSERT_TRUE(data_->save(GameData::FileName));
  // The file kept aside equals the damaged text exactly, and the high score of 4200 has survived
  // the failed load, the reset and the save.
  EXPECT_EQ(readFile(path() + ".corrupt"), damaged);
  EXPECT_NE(readFile(path()).find("\"high_score\":4200"), std::string::npos) << readFile(path());

  // A lower one, one that is not an integer, and text that is not JSON leave the high score as it is;
  // every damaged file is kept aside, replacing the one kept before.
  const std::vector<std::string> others = {R"({"high_score":100,"level":0})", R"({"high_score":"9999"})",
                                           R"({"high_score":9e9})", "{\"high_score\":99999"};
  for (const std::string& text : others) {
    // Each round needs a new file, because the load before it moved the last one away.
    writeFile(path(), text);
    // The result is not checked, since it may differ: the last text is not JSON, and such a load
    // can succeed through level 1's template.
    data_->load(GameData::FileName);
    EXPECT_EQ(data_->getHighScore(), 4200) << text;
    EXPECT_EQ(readFile(path() + ".corrupt"), text);
    EXPECT_FALSE(std::filesystem::exists(path())) << text;
  }
  // A file that loads stays where it is.
  ASSERT_TRUE(data_->save(GameData::FileName));
  ASSERT_TRUE(data_->load(GameData::FileName));
  EXPECT_TRUE(std::filesystem::exists(path()));
}

TEST_F(GameDataTest, AResetKeepsTheHighScore) {
  // The values set here differ from those expected after the reset, so a member that was skipped
  // would show.
  data_->setHighScore(900);
  data_->setScore(300);
  data_->setLevel(8);
  data_->setTime(-3.0f);
  data_->setStr_board("1_1");
  data_->setRearrangeType(6);
  data_->resetGameData();
  EXPECT_EQ(data_->getHighScore(), 900);
  EXPECT_EQ(data_->getScore(), 0);
  EXPECT_EQ(data_->getLevel(), 1);
  EXPECT_FLOAT_EQ(data_->getTime(), 500.0f);
  EXPECT_EQ(data_->getStr_board(), "");
  EXPECT_EQ(data_->getRearrangeType(), 0);
  // An object without the required members gives a null pointer, not a record filled with
  // defaults.
  EXPECT_EQ(GameData::createFromJson("{}"), nullptr);
}

}  // namespace
