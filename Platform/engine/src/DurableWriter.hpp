#pragma once

// The queue and the one writer thread behind DurableFile (its header states the contract).
//
// Each file has a slot, found by its normalised path and kept for the life of the process. A slot
// holds at most one queued version (a newer one replaces it), whether a version of it is in hand
// (being written, by the writer thread or by a synchronous write on the engine thread), and the
// newest version whose write failed. Only one version of a file is ever in hand, so a file's
// versions reach the disk in the order they were given. The mutex guards every slot and the queue;
// no file is written while it is held.
//
// A failure found by the writer thread is posted to the engine thread, which logs it and keeps a
// per-frame retry scheduled while any slot holds a failed version; the retry queues the failed
// bytes again. The thread starts with the first queued version; at the process's orderly exit it is
// drained and stopped, after which queued versions are written on the calling thread.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class Scheduler;

namespace detail {

struct DurableSlot {
  explicit DurableSlot(std::string p) : path(std::move(p)) {}
  const std::string path;
  std::optional<std::string> queued;
  bool inHand = false;
  std::optional<std::string> failed;
};

class DurableWriter {
 public:
  static DurableWriter& instance();

  DurableSlot* slot(const std::string& path);

  bool write(DurableSlot& slot, std::string bytes);
  bool submit(DurableSlot& slot, std::string bytes);
  bool flush(DurableSlot& slot);
  bool flushAll();
  /// Waits until `slot` (every slot when null) has nothing queued and nothing in hand.
  void waitIdle(const DurableSlot* slot);
  bool pending(const DurableSlot& slot);
  void hold(bool held);
  void reset();

 private:
  DurableWriter();
  void run();
  bool startLocked();
  void stopAtExit();
  /// With the lock held and `slot` not in hand: writes `bytes` on this thread (without the lock).
  bool writeHere(DurableSlot& slot, std::string bytes, std::unique_lock<std::mutex>& lock);
  void finishLocked(DurableSlot& slot, bool ok, std::string bytes);
  void dequeueLocked(DurableSlot& slot);
  bool idleLocked(const DurableSlot* slot) const;
  /// Engine thread: the error line and the retry of the failed version.
  void reportFailure(const std::string& path);
  void retryFailed();
  void afterForkInChild();

  std::mutex mutex_;
  std::condition_variable work_;  // the writer thread waits for a version or the stop
  std::condition_variable done_;  // waiters for an idle slot or an idle writer
  std::unordered_map<std::string, std::unique_ptr<DurableSlot>> slots_;
  std::deque<DurableSlot*> order_;  // slots with a queued version, oldest first
  int inHand_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  bool stopped_ = false;
  bool held_ = false;
  bool exitHookSet_ = false;
  Scheduler* scheduler_ = nullptr;  // the engine thread's, where failures are reported
};

}  // namespace detail
}  // namespace engine
