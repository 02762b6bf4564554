#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <engine/Ref.hpp>

namespace engine {

/// Keyed callbacks on any target, per-frame updates, and the queue of work for the engine thread.
///
/// One pass (`update(dt)`, run by the director's step) does, in this order:
///   1. the engine-thread queue: what was queued before the pass, first in first out, each once;
///      what is queued meanwhile waits for the next pass;
///   2. per-frame updates, by priority (lower first) then scheduling order;
///   3. timers, in scheduling order.
///
/// Timing rules. A timer sums the dt of the passes after the one in which it was scheduled (an
/// entry scheduled inside a pass never runs in that pass). With a delay it first fires at the
/// first pass whose sum reaches the delay; otherwise at the first pass whose sum reaches the
/// interval (interval 0: every pass). It fires at most once per pass, receives the sum, and then
/// starts summing again from 0. A timer that has fired its last time is removed before its call.
/// Scheduling a (target, key) that exists updates and restarts it instead of adding another.
///
/// Pausing is per target: `pauseTarget` stops its timers and update until `resumeTarget`. A new
/// entry for a target that has entries takes the target's state; for a new target, the `paused`
/// argument. Nodes pause and resume their own entries (their `pause` / `resume`); other targets
/// pause only through `pauseTarget`.
///
/// Callbacks may schedule and unschedule anything, themselves included. A callback that throws is
/// logged at error level and the pass goes on. Engine thread only, except `runOnEngineThread`.
class Scheduler : public Ref {
 public:
  using Callback = std::function<void(float)>;

  static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
  /// Priority of the engine's own per-frame work (the action manager), which runs before any other.
  static constexpr int PRIORITY_SYSTEM = INT_MIN;

  Scheduler();
  ~Scheduler() override;

  /// `repeat` further runs after the first (REPEAT_FOREVER: never stops).
  void schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                const std::string& key);
  /// Repeats for ever, without delay.
  void schedule(const Callback& callback, void* target, float interval, bool paused, const std::string& key);
  /// One run after `delay` seconds (0: the next pass).
  void scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  /// A per-frame callback for the target (one per target; a second call replaces it).
  void scheduleUpdate(const Callback& callback, void* target, int priority, bool paused);
  template <typename T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
  }
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  /// Timers and update of the target.
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  /// Queues `function` to run on the engine thread at the start of the next pass. Any thread,
  /// the engine thread included (it is queued there too, never run inline).
  void runOnEngineThread(std::function<void()> function);
  std::size_t pendingFunctionCount() const;
  /// Drops queued work (used when tests reset the engine).
  void clearPendingFunctions();

  /// One pass; see the class comment.
  void update(float dt);
  /// Number of passes run so far.
  std::uint64_t getPassCount() const { return pass_; }
  std::size_t getTimerCount() const;

 private:
  struct Timer;
  struct UpdateEntry;
  struct TargetState {
    bool paused = false;
    int entries = 0;
  };

  TargetState& addEntryFor(void* target, bool paused);
  void removeEntryFor(const void* target);
  void removeTimer(const std::shared_ptr<Timer>& timer);
  void removeUpdate(const std::shared_ptr<UpdateEntry>& entry);
  bool paused(const void* target) const;
  void runQueue();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<UpdateEntry>> updates_;
  std::unordered_map<const void*, TargetState> targets_;
  std::uint64_t pass_ = 0;

  mutable std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
