/*
 * Fixes how the JSON helpers treat input that doesn't fit: getters fall back to the caller's
 * default, and file conversion gives an empty value. The defaults differ from the stored values,
 * so a test can tell a fallback from a real read.
 */
#include "zo/data/DataFixture.hpp"

#include "utils/JSONUtils.hpp"

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

namespace {

using datatest::DataFixture;

JSONUtils::Document parse(const char* text) {
  JSONUtils::Document document;
  document.Parse(text);
  return document;
}

TEST(JSONUtilsTest, GettersAnswerTheDefaultForMissingMembersAndWrongKinds) {
  const auto d = parse(R"({"i":3,"b1":1,"t":true,"s":"x","big":4294967296,"f":2.5})");
  EXPECT_EQ(JSONUtils::getIntMember("i", d, 9), 3);
  EXPECT_EQ(JSONUtils::getIntMember("missing", d, 9), 9);
  EXPECT_EQ(JSONUtils::getIntMember("s", d, 9), 9);
  // 4294967296 is one past 32 bits; cutting it down would give 0, so the 9 shows that the range is
  // checked.
  EXPECT_EQ(JSONUtils::getIntMember("big", d, 9), 9);
  // A fraction is not rounded to 2 or 3, although the reverse works: the integer 3 reads as the
  // double 3.0 below.
  EXPECT_EQ(JSONUtils::getIntMember("f", d, 9), 9);
  EXPECT_FALSE(JSONUtils::getBoolMember("b1", d, true));  // only the literal true is true
  EXPECT_TRUE(JSONUtils::getBoolMember("t", d, false));
  EXPECT_TRUE(JSONUtils::getBoolMember("missing", d, true));
  EXPECT_DOUBLE_EQ(JSONUtils::getDoubleMember("i", d, 0.0), 3.0);
  EXPECT_DOUBLE_EQ(JSONUtils::getDoubleMember("s", d, -1.0), -1.0);
  EXPECT_EQ(JSONUtils::getStringMember("s", d, "d"), "x");
  EXPECT_EQ(JSONUtils::getStringMember("i", d, "d"), "d");
  EXPECT_TRUE(JSONUtils::getValueMember("s", d).IsString());
  EXPECT_TRUE(JSONUtils::getValueMember("missing", d).IsNull());
  const auto array = parse("[1]");
  EXPECT_EQ(JSONUtils::getIntMember("i", array, 4), 4);  // not an object: no abort
}

TEST(JSONUtilsTest, AddAppendsAndPutReplacesInCompactText) {
  JSONUtils::Document d;
  d.SetObject();
  // Adding does not look for an existing key, so both members stay, in the order they were added.
  JSONUtils::addMember("k", 1, d);
  JSONUtils::addMember("k", 2, d);
  EXPECT_EQ(JSONUtils::toString(d), R"({"k":1,"k":2})");

  JSONUtils::Document p;
  p.SetObject();
  JSONUtils::putMember("k", 1, p);
  // The replaced member keeps its place at the front even though its value turns from a number
  // into a string.
  JSONUtils::putMember("k", std::string("two"), p);
  // Written as 500.0, so the text still shows a double when it is read back.
  JSONUtils::putMember("t", 500.0, p);
  JSONUtils::putMember("b", false, p);
  EXPECT_EQ(JSONUtils::toString(p), R"({"k":"two","t":500.0,"b":false})");
}

class JSONUtilsFileTest : public DataFixture {};

TEST_F(JSONUtilsFileTest, FilesConvertToEngineValuesAndParseErrorsLogOnce) {
  const std::string good = writable("good.json");
  writeFile(good, R"({"a":[1,2.5,"x",true,null],"u":4294967295,"huge":12345678901234})");
  const engine::Value value = JSONUtils::parseValueFromJsonFile(good);
  const auto& map = value.asValueMap();
  const auto& a = map.at("a").asValueVector();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0].getType(), engine::Value::Type::INTEGER);
  EXPECT_EQ(a[1].getType(), engine::Value::Type::DOUBLE);
  EXPECT_EQ(a[2].asString(), "x");
  EXPECT_TRUE(a[3].asBool());
  EXPECT_EQ(a[4].getType(), engine::Value::Type::NONE);
  // 4294967295 has all 32 bits set, which read as a signed int is -1.
  EXPECT_EQ(map.at("u").asInt(), -1);  // 32 unsigned bits kept as a signed int
  // Too large for 32 bits, so the value is empty but the key stays; that is why the map counts
  // three members at the end.
  EXPECT_EQ(map.at("huge").getType(), engine::Value::Type::NONE);

  const std::string bad = writable("bad.json");
  // The text stops where a value is due, which makes it a parse error and not an empty document.
  writeFile(bad, "{\"a\":");
  EXPECT_EQ(JSONUtils::parseValueFromJsonFile(bad).getType(), engine::Value::Type::NONE);
  // Counted before the next call parses the same broken file again.
  EXPECT_EQ(engine::LogCapture::count("GetParseError: "), 1u);
  EXPECT_TRUE(JSONUtils::parseValueMapFromJsonFile(bad).empty());
  EXPECT_EQ(JSONUtils::parseValueMapFromJsonFile(good).size(), 3u);
}

}  // namespace
