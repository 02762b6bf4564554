/*
 * Follows a log call from Logger to its sink, and from the default sink to the platform log. The
 * level becomes an Android priority, and the format and its arguments become the message.
 * LoggerTest reads the outcome from engine::LogCapture, a record shared by the process, so it is
 * cleared before a test and its echo is switched back on afterwards. The formatter is also tested
 * alone, including its fallback when a conversion fails.
 */
#include <zo/core/Format.hpp>
#include <zo/core/LogLevel.hpp>
#include <zo/core/Logger.hpp>

#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using zo::core::Logger;
using zo::core::LogLevel;

namespace {

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogCapture::setEcho(false);
    engine::LogCapture::clear();
  }
  void TearDown() override { engine::LogCapture::setEcho(true); }

  static engine::LogCapture::Entry lastPlatformLine() {
    const auto entries = engine::LogCapture::entries();
    // With nothing captured, the priority is -1. No case expects that value, so a missing line
    // shows up as a failed comparison instead of a read from an empty vector.
    return entries.empty() ? engine::LogCapture::Entry{-1, "", ""} : entries.back();
  }
};

TEST_F(LoggerTest, LevelsReachThePlatformLogWithAndroidPriorities) {
  struct Case {
    LogLevel level;
    int priority;
  };
  // The last two values lie outside the enum: 9 and -1 both have to end up as priority 0.
  const Case cases[] = {{LogLevel::Verbose, 2},        {LogLevel::Debug, 3},          {LogLevel::Info, 4},
                        {LogLevel::Warn, 5},           {LogLevel::Error, 6},          {LogLevel::Assert, 7},
                        {static_cast<LogLevel>(9), 0}, {static_cast<LogLevel>(-1), 0}};
  Logger logger("tagged");
  for (const auto& c : cases) {
    logger.log(c.level, "line %d", static_cast<int>(c.level));
    const auto line = lastPlatformLine();
    EXPECT_EQ(line.priority, c.priority) << static_cast<int>(c.level);
    EXPECT_EQ(line.tag, "tagged");
    EXPECT_EQ(line.message, "line " + std::to_string(static_cast<int>(c.level)));
    EXPECT_EQ(zo::core::getLogLevelPriority(c.level), c.priority);
  }
  logger.wtf("%s", "w");
  EXPECT_EQ(lastPlatformLine().priority, 7);
  logger.verbose("%s", "v");
  EXPECT_EQ(lastPlatformLine().priority, 2);
}

TEST_F(LoggerTest, OutsideTextIsNeverAFormat) {
  Logger logger("t");
  // The argument carries its own % signs, even %n. It has to arrive unchanged, which holds only if
  // the finished message is not formatted a second time.
  logger.info("%s: %s", "sig", "100% %s %n sure");
  EXPECT_EQ(lastPlatformLine().message, "sig: 100% %s %n sure");
}

TEST_F(LoggerTest, DisabledAndNullLoggersCallNoSink) {
  int calls = 0;
  Logger counting("t", [&calls](const LogLevel&, const std::string&, const std::string&) { ++calls; });
  counting.setEnabled(false);
  counting.error("%s", "x");
  EXPECT_EQ(calls, 0);
  counting.setEnabled(true);
  counting.error("%s", "x");
  EXPECT_EQ(calls, 1);

  Logger::nullLogger().error("%s", "nothing");
  // An empty std::function throws when it is called, so a logger without a sink has to skip the
  // call.
  Logger("t", Logger::Sink()).error("%s", "nothing");
  EXPECT_TRUE(engine::LogCapture::entries().empty());
}

TEST_F(LoggerTest, SystemLoggerChangesInPlace) {
  Logger& system = Logger::getSystemLogger();
  EXPECT_EQ(&system, &Logger::getSystemLogger());
  // The system logger belongs to the whole process, so a copy is kept to put it back at the end.
  const Logger saved = system;

  system.info("%s", "before");
  EXPECT_EQ(lastPlatformLine().tag, "zo_x");

  Logger::setSystemLogger(Logger("quiet", Logger::Sink()));
  // The reference taken before the swap is used here. It has to see the new logger, so the last
  // captured line is still "before".
  system.error("%s", "dropped");
  EXPECT_EQ(lastPlatformLine().message, "before");

  Logger::setSystemLogger(saved);
  system.info("%s", "after");
  EXPECT_EQ(lastPlatformLine().message, "after");
}

TEST(FormatTest, GrowsItsBufferAsNeeded) {
  EXPECT_EQ(zo::core::format(""), "");
  EXPECT_EQ(zo::core::format("%d", 7), "7");
  // 1000 characters plus the two brackets make 1002, which tests a result much longer than the
  // other ones.
  const std::string longText(1000, 'x');
  EXPECT_EQ(zo::core::format("<%s>", longText.c_str()), "<" + longText + ">");
  EXPECT_EQ(zo::core::format("%s=%d", "a", 12345678), "a=12345678");
}

TEST(FormatTest, AnEncodingErrorEndsWithTheFormatText) {
  // In the C locale a non-ASCII wide character cannot be converted: vsnprintf reports an error.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(zo::core::format("%ls", L"\u00e9"), "%ls");
}

}  // namespace
