/*
 * Pins down the edge cases of the text and file helpers: empty pieces, numbers out of range, paths
 * that climb out of the writable folder and writes that fail.
 */
#include "zo/data/DataFixture.hpp"

#include "utils/GUtils.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

namespace {

using Pieces = std::vector<std::string>;

// There is one piece more than there are separators: "a,,b," has three commas and four pieces, and
// the empty text has one empty piece, not none.
TEST(GUtilsTest, SplitKeepsEmptyPieces) {
  const std::vector<std::pair<std::string, Pieces>> cases = {
      {"", {""}},
      {"a", {"a"}},
      {"a,,b,", {"a", "", "b", ""}},
      {",", {"", ""}},
      {"12_1,7_1,7_0", {"12_1", "7_1", "7_0"}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(GUtils::split(text, ','), pieces) << text;
}

// A number beyond the int range gives 0 and is not clamped to the nearest limit.
TEST(GUtilsTest, ConvertToIntReadsALeadingIntegerOrGivesZero) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"  42ab", 42}, {"-7", -7}, {"abc", 0}, {"", 0}, {"+5", 5}, {"99999999999", 0}, {"-99999999999", 0}, {"10", 10},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(GUtils::convertToInt(text), value) << text;
}

class GUtilsFileTest : public datatest::DataFixture {};

TEST_F(GUtilsFileTest, WritableFolderHelpersRefuseNamesThatLeaveIt) {
  // "a/.." is refused although it would end in the folder itself, while "..b" below passes because
  // it is an ordinary name that starts with dots.
  for (const char* bad : {"", "/etc/x", "..", "../x", "a/../../x", "a/.."}) {
    EXPECT_EQ(GUtils::getDocumentPath(bad), "") << bad;
    EXPECT_FALSE(GUtils::createDirectory(bad)) << bad;
  }
  EXPECT_NE(GUtils::getDocumentPath("a/..b/c"), "");

  ASSERT_TRUE(GUtils::createDirectory("saves"));
  EXPECT_FALSE(GUtils::createDirectory("saves"));  // exists already
  struct stat info {};
  ASSERT_EQ(::stat(GUtils::getDocumentPath("saves").c_str(), &info), 0);
  // The mask covers the group and other bits: 0700 leaves 0, 0755 would leave 055.
  EXPECT_EQ(info.st_mode & 0077, 0u);  // private to the application
}

TEST_F(GUtilsFileTest, CreateFileAnswersWhetherTheBytesWereWritten) {
  const std::string path = GUtils::getDocumentPath("out.bin");
  const unsigned char bytes[] = {1, 0, 2};
  EXPECT_TRUE(GUtils::createFile(bytes, sizeof bytes, path));
  // The length is given because the zero byte would otherwise end the string after one character.
  EXPECT_EQ(readFile(path), std::string("\x01\x00\x02", 3));
  EXPECT_TRUE(GUtils::createFile("text", path));
  EXPECT_EQ(readFile(path), "text");
  EXPECT_TRUE(GUtils::isFileExist(path));
  EXPECT_FALSE(GUtils::createFile("x", GUtils::getDocumentPath("missing/dir/file")));
  // A device that accepts the open but not the write.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(GUtils::createFile("x", "/dev/full"));
  }
}

}  // namespace
