/*
 * Routes functions to the engine thread or to the host's main thread. Main-thread work waits in a
 * queue, or in a table under an id when it is delayed, until the host calls back; the callback
 * then takes one function out and runs it. The queue and the table each have their own lock, held
 * only while an entry moves in or out, not while a function runs or the host is called.
 */
#include <zo/core/Thread.hpp>

#include <zo/core/HostCalls.hpp>
#include <zo/core/Logger.hpp>
#include <zo/core/SpinLock.hpp>
#include <zo/core/ThreadImplCpp.hpp>

#include <engine/Director.hpp>
#include <engine/Scheduler.hpp>

#include <deque>
#include <future>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace zo::core {
namespace {

SpinLock mainQueueLock;
std::deque<std::function<void()>> mainQueue;

SpinLock delayedLock;
std::unordered_map<int, std::function<void()>> delayedTable = [] {
  std::unordered_map<int, std::function<void()>> table;
  table.max_load_factor(1.0f);
  return table;
}();
int delayedCounter = 0;

}  // namespace

std::atomic<std::shared_ptr<IThreadImpl>> Thread::impl_;

void Thread::initialize() {
  auto impl = std::make_shared<ThreadImplCpp>();
  impl->initialize();
  // Published only after its own `initialize`, so a thread that loads a non-null pointer finds the
  // library thread already recorded.
  impl_.store(std::move(impl));
}

bool Thread::isLibraryThread() {
  // The loaded copy shares ownership, so the object outlives this call even if `impl_` is replaced
  // meanwhile.
  const auto impl = impl_.load();
  return impl && impl->isLibraryThread();
}

// The hand-over functions take the function by value and move it into its queue or table: a
// host message's lambda, with its tag and message, reaches the engine queue without a copy.
bool Thread::runOnLibraryThread(std::function<void()> function) {
  if (const auto impl = impl_.load()) return impl->runOnLibraryThread(std::move(function));
  // Before start-up nothing is the library thread yet: the work waits for the engine thread.
  engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(function));
  return false;
}

bool Thread::isMainThread() { return zo_isMainThread(); }

bool Thread::runOnMainThread(std::function<void()> function) {
  // A call from the main thread runs ahead of functions still waiting in the queue.
  if (isMainThread()) {
    function();
    return true;
  }
  {
    // The function is queued before the host is asked, so even an immediate callback finds it, and
    // the lock is released first so that callback can take it.
    std::lock_guard lock(mainQueueLock);
    mainQueue.push_back(std::move(function));
  }
  return zo_runOnMainThread();
}

void Thread::runOnMainThreadDelayed(std::function<void()> function, float seconds) {
  int id;
  {
    std::lock_guard lock(delayedLock);
    // Incremented under the lock, so two threads cannot draw the same id; the first id is 1.
    id = ++delayedCounter;
    delayedTable[id] = std::move(function);
  }
  zo_runOnMainThreadDelayed(id, seconds);
}

void Thread::runMainThreadCallback() {
  std::function<void()> function;
  bool found = false;
  {
    std::lock_guard lock(mainQueueLock);
    if (!mainQueue.empty()) {
      // Moved out under the lock but run after it is released, so the function may itself queue
      // more main-thread work.
      function = std::move(mainQueue.front());
      mainQueue.pop_front();
      // The flag tells an empty queue apart from a queued `std::function` that holds no target.
      found = true;
    }
  }
  if (!found) {
    Logger::getSystemLogger().error("%s: no main-thread function is queued", __PRETTY_FUNCTION__);
    return;
  }
  function();
}

void Thread::runDelayedCallback(int id) {
  std::function<void()> function;
  bool found = false;
  {
    std::lock_guard lock(delayedLock);
    const auto entry = delayedTable.find(id);
    if (entry != delayedTable.end()) {
      function = std::move(entry->second);
      // Erased before the function runs: a second callback with the same id finds nothing and is
      // logged.
      delayedTable.erase(entry);
      found = true;
    }
  }
  if (!found) {
    Logger::getSystemLogger().error("%s: no delayed function has the id %d", __PRETTY_FUNCTION__, id);
    return;
  }
  function();
}

void runOnUiThreadAndWait(const std::function<void()>& function) {
  // Shared because `std::function` needs a copyable lambda and a promise can only be moved.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  // On the main thread this runs the function inline, so the future is ready before `get` and the
  // thread does not wait for itself.
  Thread::runOnMainThread([done, function] {
    try {
      function();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });
  finished.get();
}

}  // namespace zo::core
