/*
 * Checks that decodeReply hands back what the given decoder makes of a reply, and that a failing
 * decoder leaves one error line before its error reaches the caller. Each test, or each case, has
 * its own LogSink, so line counts start at zero. The Body argument decides whether the reply's
 * text may appear in the line.
 */
#include <support/LogSink.hpp>

#include <zo/bridge/Codec.hpp>
#include <zo/bridge/Replies.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using zo::bridge::Body;

// Can fail in three ways, on bad JSON, a missing member or a value that is no string; all three
// errors derive from nlohmann::json::exception, which the test below catches.
std::string readName(const std::string& reply) { return zo::bridge::toJson(reply).at("name").get<std::string>(); }

TEST(RepliesTest, AReplyThatDecodesIsReturnedWithoutALogLine) {
  zo::testing::LogSink sink;
  auto logger = sink.makeLogger();
  EXPECT_EQ(zo::bridge::decodeReply(logger, "op", "ProbeAsk", Body::Secret, R"({"name":"n"})", readName), "n");
  EXPECT_EQ(zo::bridge::decodeReply(logger, "op", "ProbeNumber", Body::Shown, "12abc", zo::bridge::toInt64), 12);
  EXPECT_TRUE(sink.lines().empty());
}

// An undecodable reply is one error line naming the tag, its body only ever an argument of the
// line; the caller gets an error of the same kind.
TEST(RepliesTest, AnUndecodableReplyIsReportedByItsTagAndItsErrorGoesOn) {
  // The checks search for the word "secret", which this value contains and no expected line does.
  const std::string secret = "EAAB-secret-token-value";
  struct Case {
    const char* name;
    std::string reply;
    Body body;
    std::string line;  // the error line's tail
  };
  // A shown body is cut at 64 bytes: the 8 of {"name": and 56 of the 100 x's. The %s%n body must
  // come out unchanged, which fails if it is ever used as the format itself.
  const std::vector<Case> cases = {
      {"a shown body, cut short", "{\"name\":" + std::string(100, 'x'), Body::Shown,
       "op: malformed host reply under tag ProbeAsk: {\"name\":" + std::string(56, 'x') + "..."},
      {"a shown body holding a format", "%s%n{", Body::Shown, "op: malformed host reply under tag ProbeAsk: %s%n{ ("},
      {"a secret body that does not parse", "{\"name\":\"" + secret, Body::Secret,
       "op: malformed host reply under tag ProbeAsk (body not shown)"},
      {"a secret body of the wrong kind", "{\"name\":1,\"token\":\"" + secret + "\"}", Body::Secret,
       "op: malformed host reply under tag ProbeAsk (body not shown)"},
      {"a secret body without the member", "{\"token\":\"" + secret + "\"}", Body::Secret,
       "op: malformed host reply under tag ProbeAsk (body not shown)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zo::testing::LogSink sink;
    auto logger = sink.makeLogger();
    std::string what;
    try {
      zo::bridge::decodeReply(logger, "op", "ProbeAsk", c.body, c.reply, readName);
      // Does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const nlohmann::json::exception& error) {
      what = error.what();
    }
    // Must stop the test on a mismatch, since the next lines index the first entry.
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_EQ(sink.lines()[0].level, zo::core::LogLevel::Error);
    // rfind from position 0 matches only at the start, so the text may go on after c.line, for
    // instance with the decoder's reason.
    EXPECT_EQ(sink.lines()[0].text.rfind(c.line, 0), 0u) << sink.lines()[0].text;
    // Neither the line nor the error that a caller may log holds any of the secret.
    EXPECT_EQ(sink.lines()[0].text.find("secret"), std::string::npos);
    // nlohmann's parse errors quote the text last read, so passing one on unchanged would carry
    // the secret to the caller.
    EXPECT_EQ(what.find("secret"), std::string::npos);
  }
}

TEST(RepliesTest, AnUndecodableNumberKeepsItsConversionError) {
  zo::testing::LogSink sink;
  auto logger = sink.makeLogger();
  EXPECT_THROW(zo::bridge::decodeReply(logger, "op", "ProbeNumber", Body::Shown, "", zo::bridge::toInt64),
               std::invalid_argument);
  EXPECT_THROW(zo::bridge::decodeReply(logger, "op", "ProbeNumber", Body::Shown, "99999999999", zo::bridge::toInt32),
               std::out_of_range);
  // Only the second call matches; the first logged an empty body.
  EXPECT_EQ(sink.count("malformed host reply under tag ProbeNumber: 99999999999 (stoi)"), 1u);
}

}  // namespace
