/*
 * Checks that functions posted to the scheduler from eight threads, while the engine thread steps
 * frames, each run once and in the order their thread posted them.
 */
#include <engine/Director.hpp>
#include <engine/LogCapture.hpp>
#include <engine/Scheduler.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(EngineQueueThreads, EightThreadsPostingWhileFramesRunLoseNothingAndKeepOrder) {
  engine::LogCapture::setEcho(false);
  auto* director = engine::Director::getInstance();
  director->reset();
  constexpr int kThreads = 8;
  constexpr int kPerThread = 20000;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the engine thread only
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        director->getScheduler()->runOnEngineThread([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) director->step(1.0f / 60);
  for (auto& th : threads) th.join();
  // The loop can end with functions still queued: a thread may post its last ones after a step has
  // emptied the queue and then count itself finished. This step runs them.
  director->step(1.0f / 60);
  for (int t = 0; t < kThreads; ++t) {
    const auto& s = seen[static_cast<std::size_t>(t)];
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], i);
  }
  EXPECT_EQ(director->getScheduler()->pendingFunctionCount(), 0u);
}

}  // namespace
