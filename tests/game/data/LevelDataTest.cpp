/*
 * Feeds template files to a level store and checks the boards, modes and times it hands out.
 * load() writes the text into the package folder and initialises the test's own store from it;
 * createBoard(n) then expands the counts of level_n into a list of picture ids. A successful call
 * also sets the mode and time that the getters return, so these belong to the last board made, and
 * a refused template leaves them as they were.
 */
#include "zo/data/DataFixture.hpp"

#include "data/LevelData.hpp"

#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class LevelDataTest : public datatest::DataFixture {
 protected:
  LevelData levels_;

  // Can be called repeatedly in a test: it overwrites the file and initialises the same store
  // again.
  void load(const std::string& text) {
    writeFile((dir_ / "package" / "leveldata.json").string(), text);
    levels_.initialize("leveldata.json");
  }
};

TEST_F(LevelDataTest, ATemplateGivesItsPicturesInKeyOrderWithItsModeAndTime) {
  load(R"({"level_1":{"board":{"char1":4,"char2":4},"rearrange":3,"time":420.5,"connection":[1]},
           "level_2":{"board":{"char2":2,"char10":2,"char7":0},"rearrange":1,"time":90}})");
  EXPECT_EQ(levels_.createBoard(1), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(levels_.getRearRangeType(), 3);
  EXPECT_FLOAT_EQ(levels_.getTime(), 420.5f);
  // Keys are ordered as text, so "char10" comes before "char2" and the two 10s lead. A count of 0
  // is allowed and adds nothing.
  EXPECT_EQ(levels_.createBoard(2), (std::vector<int>{10, 10, 2, 2}));
  EXPECT_EQ(levels_.getRearRangeType(), 1);

  // The store does not map high levels onto lower ones: 11 finds nothing although level_1 exists.
  EXPECT_TRUE(levels_.createBoard(11).empty());  // no such template: nothing changes
  EXPECT_EQ(levels_.getRearRangeType(), 1);
  EXPECT_TRUE(levels_.getJson("level_1").second);
  EXPECT_FALSE(levels_.getJson("level_9").second);
}

TEST_F(LevelDataTest, MalformedTemplatesAreRefusedWithALogLine) {
  load(R"({
    "level_1":{"board":{"char1":2},"rearrange":1},
    "level_2":{"board":{"ch":2},"rearrange":1,"time":10},
    "level_3":{"board":{"char1":-2},"rearrange":1,"time":10},
    "level_4":{"board":{"char1":20000},"rearrange":1,"time":10},
    "level_5":{"board":{"char1":2},"rearrange":1,"time":0},
    "level_6":{"board":{"char1":"2"},"rearrange":1,"time":10},
    "level_7":{"board":[2],"rearrange":1,"time":10},
    "level_8":{"board":{"char1":2},"rearrange":"1","time":10},
    "level_9":{"board":{"char1":2},"rearrange":1e300,"time":10},
    "level_10":7,
    "level_11":{"board":{"char1":2},"rearrange":1,"time":1e300}})");
  for (int n = 1; n <= 11; ++n) EXPECT_TRUE(levels_.createBoard(n).empty()) << n;
  EXPECT_EQ(engine::LogCapture::count("refused"), 11u);
  // Most of these templates ask for mode 1; it stays 0 because a refused template sets nothing.
  EXPECT_EQ(levels_.getRearRangeType(), 0);
}

TEST_F(LevelDataTest, AMissingOrBrokenFileLeavesTheStoreWithoutTemplates) {
  levels_.initialize("leveldata.json");  // missing
  // Ready means that initialize() has run, not that there are templates.
  EXPECT_TRUE(levels_.isReady());
  EXPECT_TRUE(levels_.createBoard(1).empty());
  load("{\"level_1\": {");
  EXPECT_TRUE(levels_.createBoard(1).empty());
  load("[1,2]");
  EXPECT_TRUE(levels_.createBoard(1).empty());
  // Nested beyond 32 levels (here inside a member nobody reads): refused before it is parsed; a
  // copy of the template recursed once per level.
  for (int depth : {31, 30000}) {
    // The file's object and level_1 are two levels already, so 31 arrays make 33 and are refused;
    // the 30 further down make 32 and are read.
    load(R"({"level_1":{"board":{"char1":2},"rearrange":1,"time":10,"connection":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}}");
    EXPECT_TRUE(levels_.createBoard(1).empty()) << depth;
  }
  EXPECT_EQ(engine::LogCapture::count("leveldata.json nests deeper than 32 levels; no level templates", 6), 2u);
  load(R"({"level_1":{"board":{"char1":2},"rearrange":1,"time":10,"connection":)" + std::string(30, '[') +
       std::string(30, ']') + "}}");
  EXPECT_EQ(levels_.createBoard(1), (std::vector<int>{1, 1}));
  // A store that was not initialised answers with an empty board as well.
  LevelData notReady;
  EXPECT_TRUE(notReady.createBoard(1).empty());
}

TEST_F(LevelDataTest, TheShippedTemplatesArePlayable) {
  // Turns from the fixture's package folder to the real resources, so this test checks the data
  // and not just the code.
  engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(ZO_RESOURCES_DIR) + "/");
  levels_.initialize("leveldata.json");
  for (int n = 1; n <= 10; ++n) {
    const std::vector<int> pictures = levels_.createBoard(n);
    EXPECT_EQ(pictures.size(), 136u) << n;
    std::map<int, int> counts;
    for (int id : pictures) ++counts[id];
    for (const auto& [id, count] : counts) {
      EXPECT_TRUE(id >= 1 && id <= 34) << n << ": " << id;
      // Pictures are matched by id here: an odd count would leave one without a partner.
      EXPECT_EQ(count % 2, 0) << n << ": " << id;
    }
    EXPECT_GE(levels_.getRearRangeType(), 0);
    EXPECT_LE(levels_.getRearRangeType(), 6);
    EXPECT_GT(levels_.getTime(), 0.0f);
  }
}

}  // namespace
