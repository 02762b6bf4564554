/*
 * Tests small engine services: guarded calls, assertions and logging, the settable clock, the
 * random generator, value conversion and the JSON depth check. Log tests read back what LogCapture
 * recorded, which the fixture empties before each of them. The guarded and JSON tests use no
 * engine state and so run without the fixture.
 */
#include <engine/Clock.hpp>
#include <engine/Guarded.hpp>
#include <engine/JsonNesting.hpp>
#include <engine/Log.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Random.hpp>
#include <engine/Value.hpp>

#include "KernelFixture.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Clock;
using engine::LogCapture;
using engine::Value;

class KernelMiscTest : public enginetest::KernelFixture {};

TEST(GuardedTest, AnEscapingExceptionIsReportedByItsTextOrAsUnknown) {
  struct Case {
    std::function<void()> body;
    bool returned;
    std::vector<std::string> reports;
  };
  // A normal return reports nothing. A std::exception is reported by its what() text; a thrown int
  // carries none, so it gets the fixed wording.
  const Case cases[] = {
      {[] {}, true, {}},
      {[] { throw std::runtime_error("boom"); }, false, {"boom"}},
      {[] { throw 7; }, false, {"unknown exception"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> reports;
    EXPECT_EQ(engine::guarded(c.body, [&](const char* error) { reports.push_back(error); }), c.returned);
    EXPECT_EQ(reports, c.reports);
  }
}

TEST_F(KernelMiscTest, AssertionReportIsOneErrorLineAndGoesOn) {
  int after = 0;
  // A false condition is logged and counted but does not stop the function, which the counter
  // after it shows.
  ENGINE_ASSERT(1 + 1 == 3, "arithmetic");
  ++after;
  EXPECT_EQ(after, 1);
  ASSERT_EQ(LogCapture::assertionCount(), 1u);
  const auto entries = LogCapture::entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].priority, 6);
  // rfind with position 0 tests only the start of the message, so the line number that follows may
  // change freely.
  EXPECT_EQ(entries[0].message.rfind("tests/engine/KernelMiscTest function:TestBody line:", 0), 0u)
      << entries[0].message;
}

TEST_F(KernelMiscTest, LogKeepsPercentSignsAndPriorities) {
  // The percent sign arrives in an argument, so it must not be read as a format again; writeLog
  // takes its whole text literally and leaves "%s" in place.
  engine::log("%s done", "100% of it");
  engine::logWithPriority(engine::LogPriority::Warn, "tag", "w %d", 5);
  engine::writeLog(7, "zo_x", "literal %s");
  const auto e = LogCapture::entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].message, "100% of it done");
  EXPECT_EQ(e[0].priority, 3);
  EXPECT_EQ(e[1].priority, 5);
  EXPECT_EQ(e[1].tag, "tag");
  EXPECT_EQ(e[2].message, "literal %s");
  EXPECT_EQ(e[2].priority, 7);
}

TEST_F(KernelMiscTest, LinesBelowTheLowestPriorityAreNotWritten) {
  // The lowest priority is global. The destructor restores it even when the ASSERT below leaves
  // the test early.
  struct Restore {
    ~Restore() { engine::setLogPriority(engine::LogPriority::Unknown); }
  } restore;
  engine::setLogPriority(engine::LogPriority::Info);
  EXPECT_FALSE(engine::isLoggable(engine::LogPriority::Debug));
  EXPECT_TRUE(engine::isLoggable(engine::LogPriority::Info));
  engine::log("%s", "debug");
  engine::writeLog(3, "zo_x", "debug");
  engine::logWithPriority(engine::LogPriority::Warn, "tag", "kept");
  ENGINE_ASSERT(false, "reported");
  // Both debug lines, at priority 3, are dropped; the warning at 5 and the assertion at 6 remain.
  const auto e = LogCapture::entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].message, "kept");
  EXPECT_EQ(e[1].priority, 6);
  EXPECT_EQ(LogCapture::assertionCount(), 1u);
}

TEST_F(KernelMiscTest, ClockCanBeSetAdvancedAndZoned) {
  Clock::setTime(1700000000.0);  // 2023-11-14 22:13:20 UTC, a Tuesday
  EXPECT_EQ(Clock::nowMicros(), 1700000000000000LL);
  Clock::advance(1.5);
  EXPECT_DOUBLE_EQ(Clock::now(), 1700000001.5);
  // Seven hours east, 22:13 on Tuesday the 14th becomes 05:13 on Wednesday the 15th, so day and
  // weekday must move too.
  Clock::setUtcOffset(7 * 3600);
  auto t = Clock::localNow();
  EXPECT_EQ(t.year, 2023);
  EXPECT_EQ(t.month, 11);
  EXPECT_EQ(t.day, 15);
  EXPECT_EQ(t.hour, 5);
  EXPECT_EQ(t.minute, 13);
  EXPECT_EQ(t.weekday, 3);
  Clock::setUtcOffset(0);
  EXPECT_EQ(Clock::localNow().day, 14);
  Clock::useSystemClock();
  EXPECT_GT(Clock::now(), 1700000000.0);
}

TEST_F(KernelMiscTest, RandomIntIsReproducibleAndInclusive) {
  engine::Random::seed(5489);
  // MT19937's first output for seed 5489 is 3499211612, below the rejection limit for 100.
  EXPECT_EQ(engine::Random::randomInt(0, 99), 12);
  // The same seed must give the same 50 draws. Seven possible values make it a fixed, repeatable
  // check that both ends, -3 and 3, occur.
  engine::Random::seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::randomInt(-3, 3));
  engine::Random::seed(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 50; ++i) {
    int v = engine::Random::randomInt(-3, 3);
    EXPECT_EQ(v, first[static_cast<std::size_t>(i)]);
    sawLow |= v == -3;
    sawHigh |= v == 3;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(engine::Random::randomInt(5, 5), 5);
}

TEST_F(KernelMiscTest, ValueTextForms) {
  struct Case {
    Value value;
    std::string text;
  };
  // Whole doubles lose their fraction, an empty value gives empty text, and 1e21 is written with
  // an exponent.
  const Case cases[] = {{Value(42), "42"},     {Value(-7), "-7"},     {Value(0.1), "0.1"},
                        {Value(2.0), "2"},     {Value(true), "true"}, {Value(false), "false"},
                        {Value("abc"), "abc"}, {Value(), ""},         {Value(1e21), "1e+21"}};
  for (const auto& c : cases) EXPECT_EQ(c.value.asString(), c.text);
  EXPECT_EQ(Value("12").asInt(), 12);
  Value v;
  // Asking an empty value for its map turns it into one.
  v.asValueMap()["k"] = Value(1);
  EXPECT_EQ(v.getType(), Value::Type::MAP);
  Value copy = v;
  copy.asValueMap()["k"] = Value(2);
  EXPECT_EQ(v.asValueMap().at("k").asInt(), 1) << "copies are deep";
}

}  // namespace

namespace {

TEST(JsonNesting, CountsBracketsOutsideStringsAgainstTheLimit) {
  struct Case {
    const char* text;
    std::size_t depth;  // the deepest nesting of the text
  };
  // Covers brackets inside strings, an escaped quote that keeps the string open, an escaped
  // backslash that lets it close, and an unclosed string. In "]]][[" the surplus closing brackets
  // must not lower the count below zero, so the depth is 2.
  for (const Case& c : {Case{"1", 0}, Case{"[]", 1}, Case{R"({"a": [1, {"b": []}]})", 4}, Case{"[[],[],[]]", 2},
                        Case{R"(["[[[{{{"])", 1}, Case{R"(["\"[[", "\\", []])", 2}, Case{R"(["\\"])", 1},
                        Case{"]]][[", 2}, Case{R"("[[[)", 0}}) {
    // Depth 0 is left out because 0 - 1 would wrap to the largest size_t.
    EXPECT_TRUE(c.depth == 0 || engine::jsonNestsDeeperThan(c.text, c.depth - 1)) << c.text;
    EXPECT_FALSE(engine::jsonNestsDeeperThan(c.text, c.depth)) << c.text;
  }
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');
  EXPECT_TRUE(engine::jsonNestsDeeperThan(deep, 29999));
  EXPECT_FALSE(engine::jsonNestsDeeperThan(deep, 30000));
}

}  // namespace
