/*
 * Checks caps and retry loops against a clock that the tests move by hand. A Capper is capped
 * while its timer runs or its lock is held, and the two are independent. A Retrier waits before
 * each attempt, the first included, adding a random part below one second to the delay. Its loop
 * ends on success, on a stop, on an exception or when the retrier is gone. Attempts scripts the
 * answers and notes the call times, from which the waits are worked out.
 */
#include <support/ads/AdClock.hpp>
#include <support/SystemLogCapture.hpp>
#include <support/TaskProbe.hpp>
#include <zo/ads/Capper.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/ads/Retrier.hpp>
#include <zo/core/Random.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zo::ads {
namespace {

using zo::testing::AdClock;
using zo::testing::startTask;

struct CapperTest : ::testing::Test {
  AdClock clock;
};

TEST_F(CapperTest, AZeroIntervalReleasesAtOnce) {
  auto capper = std::make_shared<Capper>(0.0f);
  // The clock is not moved before the check, so the release must happen within cap() itself.
  capper->cap();
  EXPECT_FALSE(capper->isCapped());
}

TEST_F(CapperTest, CappedForTheIntervalAndLockedIndependently) {
  auto capper = std::make_shared<Capper>(5.0f);
  capper->cap();
  clock.advance(4.9);
  EXPECT_TRUE(capper->isCapped());
  capper->lock();
  // The total is now 5.1, past the 5 second interval, so the lock alone keeps it capped.
  clock.advance(0.2);
  EXPECT_TRUE(capper->isCapped());  // released, but locked
  capper->unlock();
  EXPECT_FALSE(capper->isCapped());
  capper->lock();
  capper->cap();
  capper->unlock();
  EXPECT_TRUE(capper->isCapped());  // unlocked, but capped again
}

// A second cap() does not extend the first. The caps start at 0 and 5, their releases are due at
// 10 and 15, and at 10.1 the capper is already free.
TEST_F(CapperTest, TheFirstReleaseToFinishFreesTheCapper) {
  auto capper = std::make_shared<Capper>(10.0f);
  capper->cap();
  clock.advance(5.0);
  capper->cap();
  clock.advance(5.1);
  EXPECT_FALSE(capper->isCapped());
}

TEST_F(CapperTest, AReleaseOutlivingItsCapperDoesNothing) {
  auto capper = std::make_shared<Capper>(1.0f);
  capper->cap();
  // The release is still due at 1.0 when its capper is destroyed. There is no value to check: the
  // test passes if moving the clock past that time does not touch the dead object.
  capper.reset();
  clock.advance(2.0);
}

TEST(LockCapperTest, OnlyTheLockCaps) {
  LockCapper capper;
  capper.cap();
  EXPECT_FALSE(capper.isCapped());
  capper.lock();
  EXPECT_TRUE(capper.isCapped());
  capper.unlock();
  EXPECT_FALSE(capper.isCapped());
}

/// An operation that records when it is called and answers from a script (false once the script
/// runs out).
struct Attempts {
  explicit Attempts(AdClock& c) : clock(c) {}

  AdClock& clock;
  std::vector<bool> answers;
  std::vector<double> times;
  // Applies to one attempt: attempt() clears it before throwing.
  bool throwNext = false;

  IRetrier::Operation operation() {
    // The lambda captures this, so the struct must outlive any loop that still holds the
    // operation.
    return [this]() -> core::Task<bool> { return attempt(); };
  }

  core::Task<bool> attempt() {
    // Noted before the throw, so a throwing attempt counts as a call too.
    times.push_back(clock.now());
    if (throwNext) {
      throwNext = false;
      throw std::runtime_error("attempt failed");
    }
    // This call is already in times, so its answer sits at size - 1. With answers {false, true} a
    // third call finds 3 > 2 and yields false.
    const bool ok = times.size() <= answers.size() && answers[times.size() - 1];
    co_return ok;
  }

  // Turns absolute times into gaps, each measured from the attempt before: start 10 with times 12
  // and 16 gives 2 and 4.
  std::vector<double> waits(double start) const {
    std::vector<double> result;
    for (double time : times) {
      result.push_back(time - start);
      start = time;
    }
    return result;
  }
};

struct RetrierTest : ::testing::Test {
  AdClock clock;
  // Binds a reference to clock, so clock has to be declared above it.
  Attempts attempts{clock};
  static constexpr double Frame = 0.01;

  /// Each wait lies in [d, d + 1), measured to the frame.
  void expectWaits(const std::vector<double>& waits, const std::vector<double>& delays) {
    // A size mismatch must leave the helper here, as the loop indexes both lists together.
    ASSERT_EQ(waits.size(), delays.size());
    for (std::size_t i = 0; i < waits.size(); ++i) {
      EXPECT_GE(waits[i], delays[i] - 1e-6) << "wait " << i;
      // The jitter adds less than 1 and the clock may notice the end a frame late: a delay of 2
      // accepts waits from 2 to just under 3.01.
      EXPECT_LT(waits[i], delays[i] + 1.0 + Frame) << "wait " << i;
    }
  }
};

TEST_F(RetrierTest, WaitsGrowByTheMultiplierUpToTheMaximum) {
  struct Case {
    float initial, multiplier, maximum;
    std::vector<double> delays;
  };
  // In the first row 2, 4, 8 would go on to 16, which the maximum cuts to 10. In the second the
  // initial 10 is used as given, although it is above the maximum. The limit applies from the next
  // delay on, where 20 becomes 5.
  for (const auto& c : {Case{2, 2, 10, {2, 4, 8, 10, 10}}, Case{10, 2, 5, {10, 5, 5}}}) {
    auto retrier = std::make_shared<Retrier>(c.initial, c.multiplier, c.maximum);
    attempts.times.clear();
    attempts.answers.assign(c.delays.size() - 1, false);
    attempts.answers.push_back(true);
    const double start = clock.now();
    const auto operation = attempts.operation();
    auto loop = startTask(retrier->process(operation));
    // Long enough for the longer row: its delays add up to 34, plus less than 5 of jitter.
    clock.advance(70.0);
    ASSERT_TRUE(loop->done);
    expectWaits(attempts.waits(start), c.delays);
    EXPECT_FALSE(retrier->isProcessing());
  }
}

TEST_F(RetrierTest, TheSameSeedGivesTheSameAttemptTimes) {
  std::vector<std::vector<double>> runs;
  for (int run = 0; run < 2; ++run) {
    // The jitter comes from this shared engine, so seeding it again before each run repeats the
    // same waits.
    core::Random::getRandomEngine().seed(7);
    auto retrier = std::make_shared<Retrier>(1, 2, 4);
    attempts.times.clear();
    attempts.answers = {false, false, true};
    const double start = clock.now();
    const auto operation = attempts.operation();
    auto loop = startTask(retrier->process(operation));
    clock.advance(20.0);
    ASSERT_TRUE(loop->done);
    // Gaps are stored, not clock times, because the second run starts later on the same clock.
    runs.push_back(attempts.waits(start));
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(RetrierTest, ASecondProcessDoesNothingWhileALoopRuns) {
  auto retrier = std::make_shared<Retrier>(1, 1, 1);
  attempts.answers = {true};
  const auto operation = attempts.operation();
  auto loop = startTask(retrier->process(operation));
  auto second = startTask(retrier->process(operation));
  // The refused call finishes at once instead of waiting for the running loop.
  EXPECT_TRUE(second->done);
  clock.advance(3.0);
  EXPECT_TRUE(loop->done);
  EXPECT_EQ(attempts.times.size(), 1u);
}

TEST_F(RetrierTest, AStopDuringAWaitEndsTheLoopWithoutAnAttemptAndALaterLoopStartsAfresh) {
  auto retrier = std::make_shared<Retrier>(2, 2, 10);
  const auto operation = attempts.operation();
  auto loop = startTask(retrier->process(operation));
  clock.advance(1.0);
  // The first wait lasts at least 2 seconds, so at 1.0 the stop falls inside it, before any
  // attempt.
  retrier->stop();
  clock.advance(2.0);
  EXPECT_TRUE(loop->done);
  EXPECT_TRUE(attempts.times.empty());

  attempts.answers = {true};
  const double start = clock.now();
  auto again = startTask(retrier->process(operation));
  clock.advance(4.0);
  EXPECT_TRUE(again->done);
  // A wait of 2 shows that the delay starts again from the initial value. Had it gone on growing,
  // it would be 4 or more and fail the range.
  expectWaits(attempts.waits(start), {2});
}

TEST_F(RetrierTest, AStopDuringASuccessfulAttemptDoesNotCostTheNextLoopItsAttempt) {
  auto retrier = std::make_shared<Retrier>(1, 1, 1);
  // The first attempt succeeds while a stop is requested during it.
  IRetrier::Operation stopping = [&]() -> core::Task<bool> {
    // The loop ends through its success, so the stop request is not used up by a further wait. If
    // it stayed set, the next loop would end before its attempt.
    retrier->stop();
    return attempts.attempt();
  };
  attempts.answers = {true, true};
  auto first = startTask(retrier->process(stopping));
  // Covers a delay of 1, a jitter below 1 and the frame.
  clock.advance(2.1);
  ASSERT_TRUE(first->done);

  const auto operation = attempts.operation();
  auto second = startTask(retrier->process(operation));
  clock.advance(2.1);
  EXPECT_TRUE(second->done);
  EXPECT_EQ(attempts.times.size(), 2u);
}

TEST_F(RetrierTest, AThrowingAttemptEndsTheLoopWithTheErrorAndLeavesTheRetrierIdle) {
  auto retrier = std::make_shared<Retrier>(1, 1, 1);
  attempts.throwNext = true;
  const auto operation = attempts.operation();
  auto loop = startTask(retrier->process(operation));
  clock.advance(2.1);
  ASSERT_TRUE(loop->done);
  // The exception comes out of the loop's own task, and the retrier must drop its processing state
  // on that path too.
  EXPECT_TRUE(loop->error);
  EXPECT_FALSE(retrier->isProcessing());
}

TEST_F(RetrierTest, ALoopWhoseRetrierIsGoneMakesNoFurtherAttempt) {
  auto retrier = std::make_shared<Retrier>(1, 1, 1);
  const auto operation = attempts.operation();
  auto loop = startTask(retrier->process(operation));
  clock.advance(2.1);
  ASSERT_EQ(attempts.times.size(), 1u);
  // With no scripted answers the first attempt returned false, so the loop is in its next wait
  // when its retrier goes away. It must finish on waking, without calling the operation.
  retrier.reset();
  clock.advance(5.0);
  EXPECT_TRUE(loop->done);
  EXPECT_EQ(attempts.times.size(), 1u);
}

TEST_F(RetrierTest, NegativeDurationsAreReadAsZeroWithAWarning) {
  zo::testing::SystemLogCapture log;
  Capper capper(-3.0f);
  capper.cap();
  EXPECT_FALSE(capper.isCapped());

  // Both delays read as 0: every wait is the jitter alone.
  auto retrier = std::make_shared<Retrier>(-2.0f, 2.0f, -10.0f);
  attempts.answers = {false, false, true};
  const auto operation = attempts.operation();
  const double start = clock.now();
  auto loop = startTask(retrier->process(operation));
  clock.advance(3.1);
  ASSERT_TRUE(loop->done);
  expectWaits(attempts.waits(start), {0, 0, 0});
  // One warning for each negative value: the capper's -3, the initial -2 and the maximum -10.
  EXPECT_EQ(log.count("read as 0", core::LogLevel::Warn), 3u);
}

TEST_F(RetrierTest, NullRetrierNeverCallsTheOperation) {
  NullRetrier retrier;
  const auto operation = attempts.operation();
  EXPECT_TRUE(startTask(retrier.process(operation))->done);
  clock.advance(5.0);
  EXPECT_TRUE(attempts.times.empty());
}

// A float cannot hold the largest 32-bit values: 0xFFFFFFFF and 0xFFFFFF80 both round up to 2^32.
// Dividing that by 2^32 would give exactly 1, so jitter() has to keep such results below it.
// 0x80000000 is 2^31 and gives 0.5.
TEST(RetrierJitterTest, StaysBelowOne) {
  EXPECT_EQ(Retrier::jitter(0u), 0.0f);
  EXPECT_LT(Retrier::jitter(0xFFFFFFFFu), 1.0f);
  EXPECT_LT(Retrier::jitter(0xFFFFFF80u), 1.0f);
  EXPECT_FLOAT_EQ(Retrier::jitter(0x80000000u), 0.5f);
}

}  // namespace
}  // namespace zo::ads
