/*
 * Runs callbacks from the engine's update loop: queued functions first, then per-target updates in
 * priority order, then keyed timers. Timers and updates hang on a raw target pointer that serves
 * as an identity, while targets_ counts the entries of each target and holds the pause flag they
 * share. Both lists hold shared pointers, and update walks copies of them, so callbacks may add or
 * remove entries while it runs. The function queue is the part guarded by a mutex.
 */
#include <engine/Scheduler.hpp>

#include <algorithm>
#include <exception>

#include <engine/Guarded.hpp>
#include <engine/Log.hpp>

namespace engine {

// One keyed callback of a target. The target is not retained, so its timers have to be unscheduled
// before it is destroyed. The alive flag tells a running update that a timer in its snapshot has
// been removed meanwhile.
struct Scheduler::Timer {
  Callback callback;
  void* target = nullptr;
  std::string key;
  float interval = 0;
  unsigned int repeat = 0;
  float delay = 0;
  bool useDelay = false;
  float elapsed = 0;
  unsigned int executed = 0;
  std::uint64_t addedPass = 0;
  bool alive = true;
};

struct Scheduler::UpdateEntry {
  Callback callback;
  void* target = nullptr;
  int priority = 0;
  std::uint64_t addedPass = 0;
  bool alive = true;
};

namespace {

// Passes the callback to guarded with a handler that logs the error text together with the kind of
// work and its key.
template <typename F>
void runGuarded(const char* what, const std::string& key, F&& f) {
  guarded(std::forward<F>(f), [&](const char* error) {
    logWithPriority(LogPriority::Error, kLogTag, "Scheduler: %s '%s' threw: %s", what, key.c_str(), error);
  });
}

}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::addEntryFor(void* target, bool paused) {
  auto [it, inserted] = targets_.try_emplace(target);
  // The flag counts only for a target's first entry. Later entries join the pause state already in
  // force, whatever their caller passes.
  if (inserted || it->second.entries == 0) it->second.paused = paused;
  ++it->second.entries;
  return it->second;
}

void Scheduler::removeEntryFor(const void* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // The pause flag goes with the last entry, so a target scheduled again later starts from the
  // flag passed then.
  if (--it->second.entries <= 0) targets_.erase(it);
}

bool Scheduler::paused(const void* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second.paused;
}

// Target and key together identify a timer. Scheduling the same pair again rewrites the existing
// timer and restarts its count and clock, and pausedFlag is then ignored.
void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool pausedFlag, const std::string& key) {
  ENGINE_ASSERT(target != nullptr, "a timer needs a target");
  ENGINE_ASSERT(!key.empty(), "a timer needs a key");
  ENGINE_ASSERT(delay >= 0, "negative timer delay");
  if (!target || !callback) return;
  if (delay < 0) delay = 0;
  if (interval < 0) interval = 0;

  auto existing =
      std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t->target == target && t->key == key; });
  std::shared_ptr<Timer> timer;
  if (existing != timers_.end()) {
    timer = *existing;
  } else {
    timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timers_.push_back(timer);
    addEntryFor(target, pausedFlag);
  }
  timer->callback = callback;
  timer->interval = interval;
  timer->repeat = repeat;
  timer->delay = delay;
  timer->useDelay = delay > 0;
  timer->elapsed = 0;
  timer->executed = 0;
  // Stamped with the current pass so the timer waits for a later one. Added between updates at
  // pass 5, it is eligible in pass 6; added by a callback during pass 6, it waits for pass 7.
  timer->addedPass = pass_;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool pausedFlag,
                         const std::string& key) {
  schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, pausedFlag, key);
}

void Scheduler::scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key) {
  // A repeat of 0 means a single run: the first firing makes executed 1, which exceeds 0 and
  // removes the timer. The target's present pause state is passed on, so a new timer does not
  // change it.
  schedule(callback, target, 0.0f, 0, delay, paused(target), key);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
  if (!timer->alive) return;
  timer->alive = false;
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
  removeEntryFor(timer->target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  auto it =
      std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t->target == target && t->key == key; });
  // The copy matters: removeTimer takes a reference and erases the element from timers_, so a
  // reference to that element would not survive until its target is read.
  if (it != timers_.end()) removeTimer(std::shared_ptr<Timer>(*it));
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const auto& t) { return t->target == target && t->key == key; });
}

void Scheduler::scheduleUpdate(const Callback& callback, void* target, int priority, bool pausedFlag) {
  ENGINE_ASSERT(target != nullptr, "an update needs a target");
  if (!target || !callback) return;
  auto existing = std::find_if(updates_.begin(), updates_.end(), [&](const auto& u) { return u->target == target; });
  std::shared_ptr<UpdateEntry> entry;
  if (existing != updates_.end()) {
    entry = *existing;
    // Taken out and inserted again because the priority may have changed. An unchanged priority
    // also moves the entry behind its equals.
    updates_.erase(existing);
  } else {
    entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    addEntryFor(target, pausedFlag);
  }
  entry->callback = callback;
  entry->priority = priority;
  entry->addedPass = pass_;
  // After every entry of the same or a lower priority: priority, then scheduling order.
  auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                             [](int p, const auto& u) { return p < u->priority; });
  updates_.insert(at, entry);
}

void Scheduler::removeUpdate(const std::shared_ptr<UpdateEntry>& entry) {
  if (!entry->alive) return;
  entry->alive = false;
  updates_.erase(std::remove(updates_.begin(), updates_.end(), entry), updates_.end());
  removeEntryFor(entry->target);
}

void Scheduler::unscheduleUpdate(const void* target) {
  auto it = std::find_if(updates_.begin(), updates_.end(), [&](const auto& u) { return u->target == target; });
  if (it != updates_.end()) removeUpdate(std::shared_ptr<UpdateEntry>(*it));
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  return std::any_of(updates_.begin(), updates_.end(), [&](const auto& u) { return u->target == target; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  if (targets_.find(target) == targets_.end()) return;
  // Collected first because removeTimer erases from timers_, which would invalidate a loop over
  // it.
  std::vector<std::shared_ptr<Timer>> mine;
  for (const auto& t : timers_) {
    if (t->target == target) mine.push_back(t);
  }
  for (const auto& t : mine) removeTimer(t);
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
  // Clearing the lists is not enough during an update, whose snapshots still hold the entries; the
  // flag makes it skip them.
  for (auto& t : timers_) t->alive = false;
  for (auto& u : updates_) u->alive = false;
  timers_.clear();
  updates_.clear();
  targets_.clear();
}

void Scheduler::pauseTarget(const void* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return paused(target); }

// May be called from other threads: the function is stored under the lock and run by the next
// update that takes the queue.
void Scheduler::runOnEngineThread(std::function<void()> function) {
  if (!function) return;
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(function));
}

std::size_t Scheduler::pendingFunctionCount() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

void Scheduler::clearPendingFunctions() {
  // Declared outside the locked block, so the dropped functions are destroyed after the mutex is
  // released. A destructor that calls back into the queue therefore does not deadlock.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    dropped.swap(queue_);
  }
}

std::size_t Scheduler::getTimerCount() const { return timers_.size(); }

void Scheduler::runQueue() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (queue_.empty()) return;
    // Swapping empties the queue and lets the functions run without the lock. What they queue
    // themselves waits for the next update instead of extending this one.
    work.swap(queue_);
  }
  static const std::string kQueued = "engine-thread function";
  for (auto& f : work) runGuarded("queued", kQueued, f);
}

void Scheduler::update(float dt) {
  // Raised before anything runs, so entries added by queued functions carry this pass's number and
  // are skipped below even though the snapshots contain them.
  ++pass_;
  const std::uint64_t pass = pass_;
  runQueue();

  if (!updates_.empty()) {
    const auto snapshot = updates_;
    static const std::string kUpdate = "update";
    for (const auto& u : snapshot) {
      if (!u->alive || u->addedPass >= pass || paused(u->target)) continue;
      // Copy: the callback may replace or remove its own entry.
      Callback callback = u->callback;
      runGuarded("update", kUpdate, [&] { callback(dt); });
    }
  }

  if (!timers_.empty()) {
    const auto snapshot = timers_;
    for (const auto& t : snapshot) {
      // Paused timers are skipped before time is added, so a pause freezes their clock instead of
      // making them due at once on resume.
      if (!t->alive || t->addedPass >= pass || paused(t->target)) continue;
      t->elapsed += dt;
      // The delay replaces the first interval. With delay 3, interval 1 and repeat 2 the timer is
      // due after 3, then 1, then 1, which makes three runs.
      const float due = t->useDelay ? t->delay : t->interval;
      if (t->elapsed < due) continue;
      const float sum = t->elapsed;
      // The remainder is not carried over, and a timer fires at most once per update. With
      // interval 0.1 and steps of 0.06 it fires at 0.12, passes 0.12 to the callback and counts
      // from zero again.
      t->elapsed = 0;
      t->useDelay = false;
      ++t->executed;
      Callback callback = t->callback;
      const std::string key = t->key;
      // The last run removes the timer before its callback is called, so the callback can schedule
      // the same key again as a new timer without having it removed afterwards.
      if (t->repeat != REPEAT_FOREVER && t->executed > t->repeat) removeTimer(t);
      runGuarded("timer", key, [&] { callback(sum); });
    }
  }
}

}  // namespace engine
