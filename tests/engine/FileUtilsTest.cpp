/*
 * Checks file lookup, whole-file writing and property list reading against real files. The put
 * helper writes test files below tempDir_, which is also the resource root and holds the writable
 * folder, and FileUtils then has to find, replace or parse them. Search paths and write counts
 * belong to the shared FileUtils instance, not to the test object. Failures are expected as empty
 * results or false.
 */
#include <engine/FileUtils.hpp>
#include <engine/LogCapture.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using engine::FileUtils;
namespace fs = std::filesystem;

class FileUtilsTest : public enginetest::KernelFixture {
 protected:
  FileUtils* files() { return FileUtils::getInstance(); }
  // Writes with a plain stream, past FileUtils, so it neither raises write counts nor sets off the
  // clean-up of temporaries. The stream is a temporary object, so the file is closed when put
  // returns.
  void put(const std::string& relative, const std::string& text) {
    fs::path p = tempDir_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string root() { return files()->getDefaultResourceRootPath(); }
};

TEST_F(FileUtilsTest, LookupOrderSearchPathsThenResolutionEntriesThenRoot) {
  files()->addSearchPath("sound");
  files()->addSearchPath("scenes");
  files()->setSearchResolutionsOrder({"iphonehd"});
  EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"sound", "scenes"}));

  // Each a.txt put from here on ranks above the ones before, so each lookup must give a new answer
  // and an earlier hit may not be reused. The order shown, best first, is sound, scenes/iphonehd,
  // scenes, iphonehd, root.
  put("a.txt", "root");
  EXPECT_EQ(files()->fullPathForFilename("a.txt"), root() + "a.txt");
  put("iphonehd/a.txt", "root-hd");
  EXPECT_EQ(files()->fullPathForFilename("a.txt"), root() + "iphonehd/a.txt");
  put("scenes/a.txt", "scenes");
  EXPECT_EQ(files()->fullPathForFilename("a.txt"), root() + "scenes/a.txt");
  put("scenes/iphonehd/a.txt", "scenes-hd");
  EXPECT_EQ(files()->getStringFromFile("a.txt"), "scenes-hd");
  put("sound/a.txt", "sound");
  EXPECT_EQ(files()->getStringFromFile("a.txt"), "sound") << "an earlier search path wins over a resolution entry";

  put("en.lproj/strings.plist", "x");
  EXPECT_EQ(files()->fullPathForFilename("en.lproj/strings.plist"), root() + "en.lproj/strings.plist");
  EXPECT_EQ(files()->fullPathForFilename("missing.txt"), "");
  EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
  EXPECT_TRUE(files()->getDataFromFile("missing.txt").empty());
  EXPECT_FALSE(files()->isFileExist("missing.txt"));
  EXPECT_TRUE(files()->isFileExist("a.txt"));
  const std::string absolute = root() + "a.txt";
  EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
}

TEST_F(FileUtilsTest, WritablePathIsAbsoluteExistingAndEndsInSlash) {
  // Neither folder exists and no final slash is given; both are supplied, since callers append
  // file names to this path directly.
  files()->setWritablePath((tempDir_ / "deep" / "store").string());
  const std::string& w = files()->getWritablePath();
  EXPECT_EQ(w.back(), '/');
  EXPECT_EQ(w.front(), '/');
  EXPECT_TRUE(fs::is_directory(w));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const std::string path = files()->getWritablePath() + "data.json";
  // The first text is the longer one, so bytes left over from it would show up after the second.
  ASSERT_TRUE(files()->writeStringToFile("first, a longer text", path));
  ASSERT_TRUE(files()->writeStringToFile("second", path));
  EXPECT_EQ(files()->getStringFromFile(path), "second");
  EXPECT_EQ(files()->getWriteCount(path), 2);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(files()->getWritablePath())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "no temporary file left behind";

  // A write that cannot happen fails and leaves the old file as it was.
  fs::create_directories(files()->getWritablePath() + "dir.json");
  // A folder cannot be replaced by a file, and missing parent folders are not made: both writes
  // return false.
  EXPECT_FALSE(files()->writeStringToFile("x", files()->getWritablePath() + "dir.json"));
  EXPECT_FALSE(files()->writeStringToFile("x", files()->getWritablePath() + "no/such/folder/f.txt"));
  EXPECT_EQ(files()->getStringFromFile(path), "second");
}

TEST_F(FileUtilsTest, TheFirstWriteIntoAFolderRemovesTemporariesThatAKilledWriterLeft) {
  const std::string folder = files()->getWritablePath();
  // The pattern is a leading dot, a name, .tmp- and six letters or digits. Of the kept names, abc
  // has three, abcdefg seven, and ab_de9 an underscore.
  const std::vector<std::string> stale = {".gamedata.json.tmp-Ab3dE9", ".engine_settings.json.tmp-000000",
                                          ".x.tmp-zzzzzz"};
  // Not of the pattern: no leading dot, a suffix of another length or with other characters.
  const std::vector<std::string> kept = {"gamedata.json.tmp-Ab3dE9", ".x.tmp-abc", ".x.tmp-abcdefg", ".x.tmp-ab_de9",
                                         ".gamedata.json",           "notes.txt"};
  for (const auto& name : stale) put("writable/" + name, "torn");
  for (const auto& name : kept) put("writable/" + name, "mine");
  put("other/.a.json.tmp-Ab3dE9", "another folder");

  // The test's first write through FileUtils; it clears temporaries of other files in the folder
  // too, not just those of data.json.
  ASSERT_TRUE(files()->writeStringToFile("{}", folder + "data.json"));
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder + name)) << name;
  EXPECT_TRUE(fs::exists(tempDir_ / "other" / ".a.json.tmp-Ab3dE9")) << "a folder not written is left alone";
}

TEST_F(FileUtilsTest, PlistDictionaryWithNestedValues) {
  put("strings.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>hello</key><string>Xin chào %</string>
  <key>count</key><integer>3</integer>
  <key>ratio</key><real>0.25</real>
  <key>on</key><true/>
  <key>list</key><array><string>a</string><integer>2</integer></array>
  <key>inner</key><dict><key>k</key><string>v</string></dict>
</dict></plist>)");
  auto map = files()->getValueMapFromFile("strings.plist");
  EXPECT_EQ(map["hello"].asString(), "Xin chào %");
  EXPECT_EQ(map["count"].asInt(), 3);
  EXPECT_EQ(map["ratio"].asDouble(), 0.25);
  EXPECT_TRUE(map["on"].asBool());
  ASSERT_EQ(map["list"].asValueVector().size(), 2u);
  EXPECT_EQ(map["list"].asValueVector()[1].asInt(), 2);
  EXPECT_EQ(map["inner"].asValueMap().at("k").asString(), "v");

  // Cut off before its end, the list gives an empty map, not the part read so far, and a missing
  // file gives the same.
  put("bad.plist", "<plist><dict><key>a</key>");
  EXPECT_TRUE(files()->getValueMapFromFile("bad.plist").empty());
  EXPECT_TRUE(files()->getValueMapFromFile("none.plist").empty());

  // The plist and dict elements, then arrays: 98 levels are read, 99 are refused.
  auto nested = [](int arrays) {
    std::string text = "<plist><dict><key>a</key>";
    for (int i = 0; i < arrays; ++i) text += "<array>";
    for (int i = 0; i < arrays; ++i) text += "</array>";
    return text + "</dict></plist>";
  };
  // With plist and dict, 96 arrays make 98 levels and key a is read; 97 make 99 and the whole map
  // is empty. The two refused calls account for the two log lines counted below.
  EXPECT_EQ(files()->getValueMapFromData(nested(96)).count("a"), 1u);
  EXPECT_EQ(engine::LogCapture::count("nests deeper"), 0u);
  EXPECT_TRUE(files()->getValueMapFromData(nested(97)).empty());
  EXPECT_TRUE(files()->getValueMapFromData(nested(5000)).empty());
  EXPECT_EQ(engine::LogCapture::count("FileUtils: a property list nests deeper than 98 elements; not read", 6), 2u);
}

}  // namespace
