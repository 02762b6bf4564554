/*
 * Pins down when scheduled functions run, by stepping the Director with known time steps and
 * recording frame numbers or call order. A timer is identified by a target address together with a
 * name, while a per-frame update is identified by its target alone. The tests cover the sums that
 * make a timer fire, changes made to the schedule from inside a running pass, and pausing or
 * removing by target.
 */
#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scheduler.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "KernelFixture.hpp"

namespace {

using engine::Director;
using engine::Scheduler;

class SchedulerTest : public enginetest::KernelFixture {
 protected:
  Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
  // Inside a callback this is the number of the frame being run, starting at 1 after a reset.
  std::uint64_t frame() { return Director::getInstance()->getTotalFrames(); }
  // Only the addresses serve, as two distinct targets; the values are not read.
  int targetA_ = 0, targetB_ = 0;
};

TEST_F(SchedulerTest, OneShotFiresOnTheFirstFrameWhoseSumReachesTheDelay) {
  struct Case {
    float delay;
    std::uint64_t earliest, latest;
  };
  // At dt 1/60, a delay of n/60 fires on frame n, or one later when float sums fall just short.
  for (const Case& c : {Case{0.0f, 1, 1}, Case{0.1f, 6, 7}, Case{0.5f, 30, 31}, Case{1.0f, 60, 61}}) {
    // Starts frame() from zero again for each case, so the expected frame numbers can be compared
    // directly.
    Director::getInstance()->reset();
    std::vector<std::uint64_t> fired;
    float received = 0;
    scheduler()->scheduleOnce(
        [&](float sum) {
          fired.push_back(frame());
          received = sum;
          // Because the entry is gone by the time it is called, a callback may schedule the same
          // name again without being taken for a duplicate.
          EXPECT_FALSE(scheduler()->isScheduled("once", &targetA_)) << "removed before its call";
        },
        &targetA_, c.delay, "once");
    // Well beyond the latest expected frame, 61, so that a second firing would be noticed.
    stepFrames(90);
    ASSERT_EQ(fired.size(), 1u) << c.delay;
    EXPECT_GE(fired[0], c.earliest) << c.delay;
    EXPECT_LE(fired[0], c.latest) << c.delay;
    EXPECT_GE(received, c.delay);
  }
}

TEST_F(SchedulerTest, RepeatingTimerFiresOncePerPassAndRestartsFromZero) {
  std::vector<std::uint64_t> fired;
  scheduler()->schedule([&](float) { fired.push_back(frame()); }, &targetA_, 0.05f, 2, 0.0f, false, "tick");
  // One pass of 0.2 s covers four intervals but fires once.
  Director::getInstance()->step(0.2f);
  EXPECT_EQ(fired.size(), 1u);
  stepFrames(20, 0.05f);
  // The long first pass gives one run; after it a step of 0.05 s fills exactly one interval, so
  // frames 2 and 3 bring the other two and the timer removes itself.
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{1, 2, 3})) << "repeat 2 = three runs";
  EXPECT_FALSE(scheduler()->isScheduled("tick", &targetA_));
}

TEST_F(SchedulerTest, DelayThenIntervalAndRescheduleRestartsWithoutDuplicate) {
  int runs = 0;
  auto cb = [&](float) { ++runs; };
  scheduler()->schedule(cb, &targetA_, 0.1f, Scheduler::REPEAT_FOREVER, 0.5f, false, "k");
  stepFrames(4, 0.1f);
  EXPECT_EQ(runs, 0);
  // By now 0.4 s of the 0.5 s delay have passed. The same target and name replace the running
  // timer, so another 0.4 s still give no run. The fifth step reaches 0.5 s, and the next three
  // each fill one interval of 0.1 s, making four.
  scheduler()->schedule(cb, &targetA_, 0.1f, Scheduler::REPEAT_FOREVER, 0.5f, false, "k");
  EXPECT_EQ(scheduler()->getTimerCount(), 1u);
  stepFrames(4, 0.1f);
  EXPECT_EQ(runs, 0) << "restarted from zero";
  stepFrames(1, 0.1f);
  EXPECT_EQ(runs, 1);
  stepFrames(3, 0.1f);
  EXPECT_EQ(runs, 4);
}

TEST_F(SchedulerTest, EntriesScheduledInsideAPassWaitForTheNextOne) {
  std::vector<std::string> log;
  scheduler()->scheduleOnce(
      [&](float) {
        log.push_back("first");
        scheduler()->scheduleOnce([&](float) { log.push_back("inner " + std::to_string(frame())); }, &targetB_, 0.0f,
                                  "inner");
        // Rescheduling itself from its own call is a fresh timer.
        scheduler()->scheduleOnce([&](float) { log.push_back("again " + std::to_string(frame())); }, &targetA_, 0.0f,
                                  "first");
      },
      &targetA_, 0.0f, "first");
  stepFrames(3);
  // Even a delay of zero does not let a new entry join the pass that is under way: both run in
  // frame 2, in the order in which they were scheduled.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "inner 2", "again 2"}));
}

TEST_F(SchedulerTest, NegativeDelayIsReportedAndFiresNextPass) {
  int runs = 0;
  scheduler()->scheduleOnce([&](float) { ++runs; }, &targetA_, -1.0f, "neg");
  // The call is reported but not refused; the timer behaves as with a delay of zero.
  EXPECT_EQ(engine::LogCapture::assertionCount(), 1u);
  stepFrames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, PauseStopsOnlyThatTargetAndTimeDoesNotAccumulate) {
  int a = 0, b = 0;
  scheduler()->schedule([&](float) { ++a; }, &targetA_, 0.0f, false, "a");
  scheduler()->schedule([&](float) { ++b; }, &targetB_, 0.0f, false, "b");
  scheduler()->pauseTarget(&targetA_);
  stepFrames(3);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 3);
  scheduler()->resumeTarget(&targetA_);
  stepFrames(1);
  // One run, not four: the three paused frames are not made up for.
  EXPECT_EQ(a, 1);

  // A paused one-shot does not count the paused frames.
  int once = 0;
  scheduler()->schedule([&](float) { ++once; }, &targetB_, 0.0f, 0, 0.04f, false, "once");
  scheduler()->pauseTarget(&targetB_);
  stepFrames(10);
  scheduler()->resumeTarget(&targetB_);
  stepFrames(2);
  // Two frames add up to about 0.033 s, short of 0.04; the third makes 0.05. Had the ten paused
  // frames counted, the timer would have fired in the first frame after resuming.
  EXPECT_EQ(once, 0);
  stepFrames(1);
  EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderBeforeTimers) {
  std::vector<std::string> order;
  int c = 0;
  scheduler()->schedule([&](float) { order.push_back("timer"); }, &c, 0.0f, false, "t");
  scheduler()->scheduleUpdate([&](float) { order.push_back("p0-first"); }, &targetA_, 0, false);
  scheduler()->scheduleUpdate([&](float) { order.push_back("p0-second"); }, &targetB_, 0, false);
  int early = 0;
  scheduler()->scheduleUpdate([&](float) { order.push_back("p-5"); }, &early, -5, false);
  stepFrames(1);
  // The timer was registered first and still runs last, since updates come before timers. Among
  // updates the lower priority number goes first, and equal numbers keep their order of
  // registration.
  EXPECT_EQ(order, (std::vector<std::string>{"p-5", "p0-first", "p0-second", "timer"}));
  scheduler()->unscheduleUpdate(&targetA_);
  order.clear();
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"p-5", "p0-second", "timer"}));
}

TEST_F(SchedulerTest, CallbackRemovingOthersAndThrowingDoesNotStopThePass) {
  std::vector<std::string> order;
  scheduler()->schedule(
      [&](float) {
        order.push_back("a");
        // Takes b out before its turn in the same pass, so b must not run even once.
        scheduler()->unschedule("b", &targetB_);
        throw std::runtime_error("boom");
      },
      &targetA_, 0.0f, false, "a");
  scheduler()->schedule([&](float) { order.push_back("b"); }, &targetB_, 0.0f, false, "b");
  int c = 0;
  scheduler()->schedule([&](float) { order.push_back("c"); }, &c, 0.0f, false, "c");
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
  // The scheduler catches the exception, logs its text and goes on to c.
  EXPECT_EQ(engine::LogCapture::count("boom", 6), 1u);
}

TEST_F(SchedulerTest, UnscheduleAllForTargetRemovesTimersAndUpdate) {
  int runs = 0;
  scheduler()->schedule([&](float) { ++runs; }, &targetA_, 0.0f, false, "x");
  scheduler()->schedule([&](float) { ++runs; }, &targetA_, 0.0f, false, "y");
  scheduler()->scheduleUpdate([&](float) { ++runs; }, &targetA_, 0, false);
  scheduler()->unscheduleAllForTarget(&targetA_);
  stepFrames(2);
  // Both named timers and the update are gone with one call, before any of them had a frame to run
  // in.
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(scheduler()->isUpdateScheduled(&targetA_));
}

}  // namespace
