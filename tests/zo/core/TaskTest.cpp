/*
 * Checks the coroutine types and how they hand control to each other. A Task runs nothing until it
 * is awaited and then passes its value or exception to the awaiter; a LambdaAwaiter suspends until
 * the resolver given to its start function is called; Delay waits for the director's frames;
 * whenAll and whenAny combine callables that make tasks. Many tests store the resolver in a local
 * and call it by hand, which fixes the moment of resumption. startTask runs a task from ordinary
 * code and leaves a probe with its state and result.
 */
#include <support/SystemLogCapture.hpp>
#include <support/TaskProbe.hpp>

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/Delay.hpp>
#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/Task.hpp>
#include <zo/core/WhenAll.hpp>
#include <zo/core/WhenAny.hpp>

#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using zo::core::Delay;
using zo::core::LambdaAwaiter;
using zo::core::Task;
using zo::testing::startTask;

namespace {

Task<int> value(int v) { co_return v; }

// Starts a task's body with no one to resume afterwards, so the test keeps the only owner.
void startOnly(Task<void>& task) {
  // These are the steps of a co_await done by hand. The no-op coroutine stands in for the awaiter,
  // so nothing is resumed when the task ends, and the caller's Task still owns the frame.
  auto awaiter = task.operator co_await();
  if (!awaiter.await_ready()) awaiter.await_suspend(std::noop_coroutine());
}

Task<int> failing() {
  throw std::runtime_error("boom");
  // Never reached, but it makes the function a coroutine. Without it the exception would leave the
  // call itself instead of being stored in the task.
  co_return 0;
}

// Takes the task by reference so that a test can await one it still owns, even an empty one. The
// error then lands in the probe, and the task has to outlive this coroutine.
Task<int> awaitHeld(Task<int>& task) { co_return co_await task; }

TEST(TaskTest, AwaitingAnEmptyTaskThrowsALogicError) {
  Task<int> defaultMade;
  Task<int> moved = value(1);
  Task<int> taken = std::move(moved);
  // Reading moved after the move is intended here: a moved-from task has to behave like a
  // default-made one.
  for (Task<int>* empty : {&defaultMade, &moved}) {
    auto probe = startTask(awaitHeld(*empty));
    ASSERT_TRUE(probe->done);
    try {
      probe->get();
      FAIL() << "an empty task must not be awaitable";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "zo::core::Task: awaiting an empty task (default-made or moved from)");
    }
  }
  // The move carried the body along, so the new owner still delivers the value.
  EXPECT_EQ(startTask(std::move(taken))->get(), 1);
}

TEST(TaskTest, IsLazy) {
  bool ran = false;
  // A lambda coroutine reads its captures through the closure object, not from its own frame. The
  // closure therefore has to stay alive until the task has ended.
  auto body = [&ran]() -> Task<void> {
    ran = true;
    co_return;
  };
  { auto dropped = body(); }
  // The dropped task was created and destroyed without being awaited, so its body never began.
  EXPECT_FALSE(ran);
  auto probe = startTask(body());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(probe->done);
}

TEST(TaskTest, DeliversValuesAndRethrowsExceptions) {
  auto outer = []() -> Task<std::string> {
    const int a = co_await value(40);
    try {
      co_await failing();
    } catch (const std::runtime_error& e) {
      // 40 + 2 gives "42", and the text of the caught exception follows it. A value and an error
      // thus both cross a co_await in one body.
      co_return std::to_string(a + 2) + e.what();
    }
    co_return "no exception";
  };
  auto probe = startTask(outer());
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), "42boom");

  auto failed = startTask(failing());
  ASSERT_TRUE(failed->done);
  EXPECT_THROW(failed->get(), std::runtime_error);
}

TEST(TaskTest, AMillionSynchronousAwaitsUseConstantStack) {
  auto loop = []() -> Task<long> {
    long sum = 0;
    // Each awaited task ends without suspending. If every one of them resumed the loop through a
    // nested call, the stack would grow with i and overflow long before a million.
    for (int i = 0; i < 1'000'000; ++i) sum += co_await value(1);
    co_return sum;
  };
  auto probe = startTask(loop());
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), 1'000'000);
}

TEST(TaskTest, ATaskFinishedLaterResumesItsAwaiter) {
  std::function<void(int)> resolve;
  // The start function only stores the resolver, so the await stays open until the test calls it.
  LambdaAwaiter<int> pending([&resolve](const std::function<void(int)>& r) { resolve = r; });
  std::vector<std::string> order;
  auto inner = [&]() -> Task<int> {
    order.push_back("inner waits");
    const int v = co_await pending;
    order.push_back("inner resumed");
    co_return v * 2;
  };
  auto outer = [&]() -> Task<int> {
    const int v = co_await inner();
    order.push_back("outer resumed");
    co_return v + 1;
  };
  auto probe = startTask(outer());
  EXPECT_FALSE(probe->done);
  // Everything happens inside this call: inner resumes with 10 and returns 20, then outer resumes
  // and returns 21. The probe is therefore done as soon as resolve returns.
  resolve(10);
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), 21);
  EXPECT_EQ(order, (std::vector<std::string>{"inner waits", "inner resumed", "outer resumed"}));
}

TEST(NoAwaitTest, StartsAtOnceAndLogsAnEscapedException) {
  zo::testing::SystemLogCapture log;
  bool ran = false;
  auto body = [&ran]() -> Task<void> {
    ran = true;
    throw std::runtime_error("detached failure");
    co_return;
  };
  // Nobody awaits this task, so its exception has nowhere to be rethrown; the log line is the only
  // trace of it.
  zo::core::noAwait(body());
  EXPECT_TRUE(ran);
  EXPECT_EQ(log.count("detached failure", zo::core::LogLevel::Error), 1u);
}

TEST(LambdaAwaiterTest, WaitersResumeInArrivalOrderWithOneStart) {
  int starts = 0;
  std::function<void(std::string)> resolve;
  LambdaAwaiter<std::string> awaiter([&](const std::function<void(std::string)>& r) {
    ++starts;
    resolve = r;
  });
  std::vector<std::string> seen;
  // The name is taken by value so that it lives in the coroutine frame; a reference could dangle
  // by the time the coroutine resumes.
  auto waiter = [&](std::string name) -> Task<void> {
    const std::string v = co_await awaiter;
    seen.push_back(name + "=" + v);
  };
  // The first waiter runs the start function. The second finds the awaiter already started and
  // only joins the queue.
  auto first = startTask(waiter("first"));
  auto second = startTask(waiter("second"));
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(seen.empty());
  resolve("v");
  EXPECT_EQ(seen, (std::vector<std::string>{"first=v", "second=v"}));

  // A value already present lets a late awaiter go on at once.
  auto late = startTask(waiter("late"));
  // The awaiter keeps its value, so this one does not suspend and the start function is not run
  // again.
  EXPECT_TRUE(late->done);
  EXPECT_EQ(seen.back(), "late=v");
  EXPECT_EQ(starts, 1);
}

// A coroutine that begins to wait while the start function runs waits behind the starter, whether
// the start function resolves at once or later.
TEST(LambdaAwaiterTest, AWaiterArrivingDuringTheStartFunctionWaitsBehindTheStarter) {
  for (const bool resolveInside : {false, true}) {
    std::vector<std::string> seen;
    std::function<void(int)> resolve;
    // Held by pointer because of a circle: the start function calls waiter, and waiter needs the
    // awaiter. The pointer is set before the first await runs the start function, so it is valid
    // by then.
    std::unique_ptr<LambdaAwaiter<int>> awaiter;
    auto waiter = [&](std::string name) -> Task<void> {
      const int v = co_await *awaiter;
      seen.push_back(name + "=" + std::to_string(v));
    };
    std::shared_ptr<zo::testing::TaskProbe<void>> second;
    awaiter = std::make_unique<LambdaAwaiter<int>>(
        zo::core::detail::makeFunction<int>([&](const std::function<void(int)>& r) {
          resolve = r;
          // This runs in the middle of the first waiter's co_await. The starter must already count
          // as first in line, or "second" would overtake it.
          second = startTask(waiter("second"));
          // The value arrives before the start function has returned. Even then "first" has to be
          // resumed before "second".
          if (resolveInside) resolve(1);
        }));
    auto first = startTask(waiter("first"));
    if (!resolveInside) {
      EXPECT_TRUE(seen.empty());
      resolve(2);
    }
    ASSERT_TRUE(first->done);
    ASSERT_TRUE(second->done);
    const std::string v = resolveInside ? "1" : "2";
    EXPECT_EQ(seen, (std::vector<std::string>{"first=" + v, "second=" + v})) << resolveInside;
  }
}

TEST(LambdaAwaiterTest, InlineResolutionInALoopUsesConstantStack) {
  auto loop = []() -> Task<int> {
    int sum = 0;
    for (int i = 0; i < 200'000; ++i) {
      // The resolver is called before the start function returns. If it resumed the coroutine on
      // the spot, each round would add stack frames, and 200,000 of them would overflow.
      sum += co_await LambdaAwaiter<int>([](const std::function<void(int)>& resolve) { resolve(1); });
    }
    co_return sum;
  };
  auto probe = startTask(loop());
  ASSERT_TRUE(probe->done);
  EXPECT_EQ(probe->get(), 200'000);
}

TEST(LambdaAwaiterTest, ADestroyedWaiterIsNeverResumed) {
  std::function<void(int)> resolve;
  auto awaiter = std::make_unique<LambdaAwaiter<int>>(
      zo::core::detail::makeFunction<int>([&resolve](const std::function<void(int)>& r) { resolve = r; }));
  bool resumed = false;
  auto body = [&]() -> Task<void> {
    co_await *awaiter;
    resumed = true;
  };
  {
    Task<void> task = body();
    // The body now waits inside the awaiter. When the block ends, the Task destroys that frame, so
    // the awaiter must forget it; resolve(1) would otherwise resume freed memory.
    startOnly(task);
  }  // the frame is destroyed while it waits
  resolve(1);
  EXPECT_FALSE(resumed);

  // The awaiter object gone too: a late resolver does nothing.
  awaiter.reset();
  // The test's copy of the resolver outlives the awaiter, so the resolver must not reach the
  // awaiter's state through a plain pointer to it.
  resolve(2);
  EXPECT_FALSE(resumed);
}

TEST(LambdaAwaiterTest, AStartFunctionThatThrowsFailsTheAwait) {
  auto body = []() -> Task<int> {
    // The exception leaves the co_await expression, so it becomes the failure of the task and not
    // of the code that started it.
    co_return co_await LambdaAwaiter<int>([](const std::function<void(int)>&) { throw std::logic_error("refused"); });
  };
  auto probe = startTask(body());
  ASSERT_TRUE(probe->done);
  EXPECT_THROW(probe->get(), std::logic_error);
}

// Two tasks that finish in reverse order: the second callable's task finishes first.
struct Race {
  std::function<void()> resolveFirst;
  std::function<void()> resolveSecond;
  std::vector<std::string> order;

  std::function<Task<void>()> callable(std::string name, std::function<void()>& resolver) {
    // The body uses this, name and resolver after it resumes, and it reads them through the
    // closure. Both the Race and the returned callable must therefore live until the task has
    // ended.
    return [this, name, &resolver]() -> Task<void> {
      co_await LambdaAwaiter<void>([&resolver](const std::function<void()>& r) { resolver = r; });
      order.push_back(name);
    };
  }
};

TEST(WhenAllTest, FinishesAfterTheLaterTask) {
  Race race;
  auto probe =
      startTask(zo::core::whenAll(race.callable("a", race.resolveFirst), race.callable("b", race.resolveSecond)));
  // The resolvers are filled when the callables start. Calling this one is possible only because
  // whenAll has started both callables without waiting for the first to end.
  race.resolveSecond();
  EXPECT_FALSE(probe->done);
  race.resolveFirst();
  EXPECT_TRUE(probe->done);
  EXPECT_EQ(race.order, (std::vector<std::string>{"b", "a"}));
}

TEST(WhenAllTest, AFailingCallableEndsItWithTheFirstErrorOnceAllHaveEnded) {
  std::function<void()> resolve;
  auto waits = [&resolve]() -> Task<void> {
    co_await LambdaAwaiter<void>([&resolve](const std::function<void()>& r) { resolve = r; });
  };
  auto throws = []() -> Task<void> {
    throw std::runtime_error("first");
    co_return;
  };
  auto probe = startTask(zo::core::whenAll(throws, waits));
  // The error is already known, but it is held back until the other task has ended. That task uses
  // locals of this test, so an early end would leave it running unseen.
  EXPECT_FALSE(probe->done);
  resolve();
  ASSERT_TRUE(probe->done);
  EXPECT_THROW(probe->get(), std::runtime_error);
}

TEST(WhenAllTest, OfNothingCompletesAtOnce) { EXPECT_TRUE(startTask(zo::core::whenAll())->done); }

TEST(WhenAnyTest, FinishesAfterTheEarlierTaskAndLetsTheOtherRunOn) {
  Race race;
  auto probe =
      startTask(zo::core::whenAny(race.callable("a", race.resolveFirst), race.callable("b", race.resolveSecond)));
  race.resolveSecond();
  // The winner is "b". The task of "a" is not cancelled: it still waits, and it records its name
  // when it is resolved afterwards.
  EXPECT_TRUE(probe->done);
  race.resolveFirst();
  EXPECT_EQ(race.order, (std::vector<std::string>{"b", "a"}));
}

TEST(WhenAnyTest, StartsEveryCallableWhenTheFirstFinishesAtOnce) {
  // The awaiting coroutine finishes (and frees its frame) inside the first callable; starting
  // the second must not depend on it.
  bool secondStarted = false;
  std::function<void()> resolve;
  // Delay(0) does not suspend, so this callable has already finished while whenAny is still
  // starting its tasks.
  auto immediate = []() -> Task<void> { co_await Delay(0); };
  auto later = [&]() -> Task<void> {
    secondStarted = true;
    co_await LambdaAwaiter<void>([&resolve](const std::function<void()>& r) { resolve = r; });
  };
  auto probe = startTask(zo::core::whenAny(immediate, later));
  EXPECT_TRUE(probe->done);
  EXPECT_TRUE(secondStarted);
  // The slower task still waits after the whole has completed; this lets it run to its end while
  // the locals it refers to exist.
  resolve();
}

TEST(WhenAnyTest, ARacedTaskErrorIsLoggedAndDoesNotComplete) {
  zo::testing::SystemLogCapture log;
  std::function<void()> resolve;
  auto throws = []() -> Task<void> {
    throw std::runtime_error("raced failure");
    co_return;
  };
  auto waits = [&resolve]() -> Task<void> {
    co_await LambdaAwaiter<void>([&resolve](const std::function<void()>& r) { resolve = r; });
  };
  auto probe = startTask(zo::core::whenAny(throws, waits));
  // A failure does not win the race. It is logged, and the whole goes on waiting for a task that
  // ends normally.
  EXPECT_FALSE(probe->done);
  EXPECT_EQ(log.count("raced failure"), 1u);
  resolve();
  EXPECT_TRUE(probe->done);
  EXPECT_NO_THROW(probe->get());
}

class DelayTest : public ::testing::Test {
 protected:
  // Delays hang on the director, which the process shares. Resetting it before and after keeps the
  // waits and the clock of one test out of the next.
  void SetUp() override { engine::Director::getInstance()->reset(); }
  void TearDown() override { engine::Director::getInstance()->reset(); }
  static void step(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(dt);
  }
};

TEST_F(DelayTest, ZeroDoesNotSuspend) {
  auto body = []() -> Task<void> { co_await Delay(0); };
  // Done without a single step of the director, so no frame was needed.
  EXPECT_TRUE(startTask(body())->done);
}

TEST_F(DelayTest, ResumesOnTheFrameThatReachesItsDuration) {
  std::optional<double> resumedAt;
  auto body = [&resumedAt]() -> Task<void> {
    co_await Delay(0.5f);
    resumedAt = engine::Director::getInstance()->getTotalTime();
  };
  auto probe = startTask(body());
  // 0.125 is exact in binary, so four steps add up to exactly 0.5. Steps of 0.1 would bring
  // rounding into a test about the boundary.
  step(4, 0.125f);  // 0.5 s of frames after the one that scheduled it: fires on the 4th
  ASSERT_TRUE(probe->done);
  EXPECT_NEAR(*resumedAt, 0.5, 1e-6);
}

TEST_F(DelayTest, ADestroyedWaiterIsNotResumedWhenTheTimeComes) {
  bool resumed = false;
  {
    auto body = [&resumed]() -> Task<void> {
      co_await Delay(0.2f);
      resumed = true;
    };
    Task<void> task = body();
    startOnly(task);
  }
  // Five steps of 0.1 s go well past the 0.2 s delay. The frame was destroyed when the block
  // ended, so the timer must no longer lead to it.
  step(5);
  EXPECT_FALSE(resumed);
}

TEST_F(DelayTest, ANegativeDurationIsAnAssertionAndResumesNextFrame) {
  engine::LogCapture::setEcho(false);
  engine::LogCapture::clear();
  auto body = []() -> Task<void> { co_await Delay(-1); };
  auto probe = startTask(body());
  EXPECT_EQ(engine::LogCapture::assertionCount(), 1u);
  // After the assertion the negative delay still suspends: it does not resume on the spot as
  // Delay(0) does, but on the next step, however short that step is.
  EXPECT_FALSE(probe->done);
  step(1);
  EXPECT_TRUE(probe->done);
  engine::LogCapture::setEcho(true);
}

}  // namespace
