/*
 * Checks the text, random-number, backtrace and encoding helpers of zo::core against literal
 * expected values. The tests use no fixture and pass nothing to one another. The random test does
 * reseed the engine that the whole process shares, so a test added here must not count on that
 * engine's state.
 */
#include <zo/core/Backtrace.hpp>
#include <zo/core/Random.hpp>
#include <zo/core/Strings.hpp>
#include <zo/core/ToString.hpp>
#include <zo/core/Utf.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitTest, KeepsEmptyPieces) {
  struct Case {
    std::string text;
    std::string delimiter;
    Pieces pieces;
  };
  // A text with n delimiters gives n + 1 pieces: "a&b&" has two and ends in an empty third piece.
  const Case cases[] = {
      {"", "&", {""}},
      {"&", "&", {"", ""}},
      {"a&&b", "&", {"a", "", "b"}},
      {"a&b&", "&", {"a", "b", ""}},
      {"k=v=w", "=", {"k", "v", "w"}},
      {"a::b", "::", {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(zo::core::split(c.text, c.delimiter), c.pieces) << c.text;
  EXPECT_THROW(zo::core::split("abc", ""), std::invalid_argument);
}

TEST(BoolTextTest, OnlyExactTrueIsTrue) {
  EXPECT_TRUE(zo::core::toBool(zo::core::toString(true)));
  EXPECT_FALSE(zo::core::toBool(zo::core::toString(false)));
  for (const char* text : {"TRUE", "True", " true", "true ", "1", ""}) EXPECT_FALSE(zo::core::toBool(text)) << text;
  // The two toString functions differ: stream formatting against the bridge encoding.
  EXPECT_EQ(zo::toString(true), "1");
  EXPECT_EQ(zo::core::toString(true), "true");
}

TEST(FloatTextTest, UsesGeneralNotation) {
  EXPECT_EQ(zo::core::toString(0.5f), "0.5");
  EXPECT_EQ(zo::core::toString(3.0f), "3");
  // The exponent decides the form: 7 is too large for plain digits here, while -4 is the smallest
  // that general notation still writes out.
  EXPECT_EQ(zo::core::toString(1e7f), "1e+07");
  EXPECT_EQ(zo::core::toString(0.0001f), "0.0001");
}

TEST(ToStringTest, JoinsArgumentsAndReusesItsStream) {
  EXPECT_EQ(zo::toString(42, ".png"), "42.png");
  EXPECT_EQ(zo::toString(7, "x"), "7x");
  EXPECT_EQ(zo::toString(), "");
}

TEST(LowerCaseTest, ChangesOnlyAsciiCapitals) {
  // C3 89 is a capital letter in UTF-8 and must stay as it is; the lone FF shows that bytes that
  // are not valid text pass through too.
  EXPECT_EQ(zo::core::str_tolower("AbC-\xC3\x89t\xC3\xA9-Z\xFF"), "abc-\xC3\x89t\xC3\xA9-z\xFF");
}

TEST(RandomTest, OneEngineForTheProcess) {
  auto& engine = zo::core::Random::getRandomEngine();
  EXPECT_EQ(&engine, &zo::core::Random::getRandomEngine());
  engine.seed(7);
  const auto first = engine();
  engine.seed(7);
  EXPECT_EQ(engine(), first);
}

TEST(BacktraceTest, DumpsOneNumberedLinePerFrame) {
  void* frames[3];
  ASSERT_EQ(zo::core::captureBacktrace(frames, 3), 3u);
  std::ostringstream out;
  zo::core::dumpBacktrace(out, frames, 3);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].rfind("  # " + std::to_string(i) + ": 0x", 0), 0u) << lines[i];
  EXPECT_FALSE(zo::core::dumpBacktrace(4096).empty());
}

TEST(UtfTest, ConvertsBothWays) {
  // One character of each UTF-8 length, one to four bytes. The last needs a surrogate pair, so
  // four characters become five UTF-16 units.
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
  const std::u16string units = zo::core::utf8ToUtf16(text);
  EXPECT_EQ(units, u"a\u00e9\u20ac\U0001F600");
  EXPECT_EQ(zo::core::utf16ToUtf8(units.data(), units.size()), text);
  // The length is given because construction from a bare pointer would stop at the zero unit.
  const std::u16string withNul(u"a\0b", 3);
  EXPECT_EQ(zo::core::utf16ToUtf8(withNul.data(), withNul.size()), std::string("a\0b", 3));
}

TEST(UtfTest, RefusesInvalidUtf8AndReplacesLoneSurrogates) {
  for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xFF"}) {
    EXPECT_THROW(zo::core::utf8ToUtf16(bad), std::range_error) << bad;
  }
  const char16_t lone[] = {u'x', 0xD83D, u'y', 0xDE00};
  // Each unpaired surrogate becomes U+FFFD, and the y after the first one survives.
  EXPECT_EQ(zo::core::utf16ToUtf8(lone, 4), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace
