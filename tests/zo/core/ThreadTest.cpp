#include <support/SystemLogCapture.hpp>

#include <zo/core/Thread.hpp>

#include <engine/Director.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using zo::core::Thread;

namespace {

class ThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Director::getInstance()->reset(); }
  void TearDown() override {
    Thread::impl_.store(nullptr);
    engine::Director::getInstance()->reset();
  }
  static void step() { engine::Director::getInstance()->step(1.0f / 60); }
};

TEST_F(ThreadTest, TheLibraryThreadRunsInlineOthersQueueForTheNextFrame) {
  Thread::initialize();
  std::vector<int> order;
  EXPECT_TRUE(Thread::runOnLibraryThread([&order] { order.push_back(0); }));
  EXPECT_EQ(order, (std::vector<int>{0}));

  bool results[2] = {true, true};
  std::thread other([&] {
    EXPECT_FALSE(Thread::isLibraryThread());
    results[0] = Thread::runOnLibraryThread([&order] { order.push_back(1); });
    results[1] = Thread::runOnLibraryThread([&order] { order.push_back(2); });
  });
  other.join();
  EXPECT_FALSE(results[0]);
  EXPECT_FALSE(results[1]);
  EXPECT_EQ(order.size(), 1u);
  step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ThreadTest, BeforeStartUpNothingIsTheLibraryThreadAndWorkWaitsForTheEngine) {
  Thread::impl_.store(nullptr);
  bool ran = false;
  EXPECT_FALSE(Thread::isLibraryThread());
  EXPECT_FALSE(Thread::runOnLibraryThread([&ran] { ran = true; }));
  EXPECT_FALSE(ran);
  step();
  EXPECT_TRUE(ran);
}

TEST_F(ThreadTest, MainThreadWorkRunsOnePerCallbackOldestFirst) {
  // Without a host nothing is the main thread: work is queued until the host calls back.
  std::vector<int> order;
  Thread::runOnMainThread([&order] { order.push_back(1); });
  Thread::runOnMainThread([&order] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  Thread::runMainThreadCallback();
  EXPECT_EQ(order, (std::vector<int>{1}));
  Thread::runMainThreadCallback();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ThreadTest, SpuriousCallbacksAreLogged) {
  zo::testing::SystemLogCapture log;
  Thread::runMainThreadCallback();
  Thread::runDelayedCallback(987654);
  EXPECT_EQ(log.count("no main-thread function is queued", zo::core::LogLevel::Error), 1u);
  EXPECT_EQ(log.count("no delayed function has the id 987654", zo::core::LogLevel::Error), 1u);
}

TEST_F(ThreadTest, RunOnUiThreadAndWaitReturnsAfterTheFunctionRanAndPassesItsException) {
  zo::testing::SystemLogCapture log;  // callbacks that come before the work is queued log
  std::atomic<bool> stop{false};
  std::thread ui([&stop] {
    // The host's main thread, calling back until the test ends.
    while (!stop) Thread::runMainThreadCallback();
  });
  bool ran = false;
  zo::core::runOnUiThreadAndWait([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THROW(zo::core::runOnUiThreadAndWait([] { throw std::runtime_error("on the ui thread"); }),
               std::runtime_error);
  stop = true;
  ui.join();
}

// Eight threads post to the library thread while it runs frames; every function runs once, on
// the engine thread, in order per posting thread.
TEST_F(ThreadTest, ConcurrentPostsRunOnceEachInOrderPerThread) {
  Thread::initialize();
  constexpr int kThreads = 8;
  constexpr int kPosts = 5000;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> ran{0};
  const auto engineThread = std::this_thread::get_id();
  std::atomic<bool> wrongThread{false};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) {
        Thread::runOnLibraryThread([&, t, i] {
          if (std::this_thread::get_id() != engineThread) wrongThread = true;
          seen[t].push_back(i);
          ++ran;
        });
      }
    });
  }
  while (ran.load() < kThreads * kPosts) {
    step();
    std::this_thread::yield();
  }
  for (auto& p : posters) p.join();
  step();
  EXPECT_FALSE(wrongThread);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

// Threads queue main-thread work while the host's main thread takes it: each function runs once.
TEST_F(ThreadTest, ConcurrentMainThreadRequestsAreTakenOnceEach) {
  zo::testing::SystemLogCapture log;  // callbacks that find the queue empty log; keep them here
  constexpr int kThreads = 4;
  constexpr int kPosts = 2000;
  std::atomic<int> ran{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&ran] {
      for (int i = 0; i < kPosts; ++i) Thread::runOnMainThread([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
    });
  }
  std::thread ui([&ran] {
    while (ran.load() < kThreads * kPosts) Thread::runMainThreadCallback();
  });
  for (auto& p : posters) p.join();
  ui.join();
  EXPECT_EQ(ran.load(), kThreads * kPosts);
  // Nothing was taken twice or left behind.
  log.clear();
  Thread::runMainThreadCallback();
  EXPECT_EQ(log.count("no main-thread function is queued"), 1u);
}

}  // namespace
