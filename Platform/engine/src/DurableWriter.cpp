#include "DurableWriter.hpp"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>

#include <engine/Director.hpp>
#include <engine/FileUtils.hpp>
#include <engine/Log.hpp>
#include <engine/Scheduler.hpp>

namespace engine::detail {
namespace {
constexpr const char* kRetryKey = "DurableFile_retry";
}

DurableWriter& DurableWriter::instance() {
  // Never destroyed: files may still be written while other objects are destroyed at exit.
  static DurableWriter* writer = new DurableWriter();
  return *writer;
}

DurableWriter::DurableWriter() {
  // The forking thread holds the lock across fork, so the child's copy of the queue is whole.
  ::pthread_atfork([] { instance().mutex_.lock(); }, [] { instance().mutex_.unlock(); },
                   [] { instance().afterForkInChild(); });
}

void DurableWriter::afterForkInChild() {
  // Only the forking thread lives on in the child: the writer thread and anyone waiting on the
  // condition variables are gone, so the mutex and the condition variables start afresh (a
  // condition variable with waiters that no longer exist can swallow wake-ups). The parent's
  // versions are its own to write.
  new (&mutex_) std::mutex();
  new (&work_) std::condition_variable();
  new (&done_) std::condition_variable();
  order_.clear();
  for (auto& [path, slot] : slots_) {
    slot->queued.reset();
    slot->inHand = false;
    slot->failed.reset();
  }
  inHand_ = 0;
  running_ = false;
  stopping_ = false;
}

DurableSlot* DurableWriter::slot(const std::string& path) {
  std::string key = std::filesystem::path(path).lexically_normal().string();
  std::lock_guard<std::mutex> lock(mutex_);
  auto& slot = slots_[key];
  if (!slot) slot = std::make_unique<DurableSlot>(path);
  return slot.get();
}

bool DurableWriter::idleLocked(const DurableSlot* slot) const {
  if (slot) return !slot->queued && !slot->inHand;
  return order_.empty() && inHand_ == 0;
}

void DurableWriter::dequeueLocked(DurableSlot& slot) {
  if (!slot.queued) return;
  slot.queued.reset();
  order_.erase(std::remove(order_.begin(), order_.end(), &slot), order_.end());
}

void DurableWriter::finishLocked(DurableSlot& slot, bool ok, std::string bytes) {
  slot.inHand = false;
  --inHand_;
  // A version queued meanwhile is newer: it replaces a failed one.
  if (ok) {
    slot.failed.reset();
  } else if (!slot.queued) {
    slot.failed = std::move(bytes);
  }
  done_.notify_all();
}

bool DurableWriter::writeHere(DurableSlot& slot, std::string bytes, std::unique_lock<std::mutex>& lock) {
  slot.inHand = true;
  ++inHand_;
  lock.unlock();
  const bool ok = FileUtils::getInstance()->writeStringToFile(bytes, slot.path);
  lock.lock();
  finishLocked(slot, ok, std::move(bytes));
  return ok;
}

bool DurableWriter::write(DurableSlot& slot, std::string bytes) {
  std::unique_lock<std::mutex> lock(mutex_);
  dequeueLocked(slot);  // older than these bytes
  done_.wait(lock, [&] { return !slot.inHand; });
  slot.failed.reset();
  const bool ok = writeHere(slot, std::move(bytes), lock);
  lock.unlock();
  if (!ok) reportFailure(slot.path);
  return ok;
}

bool DurableWriter::submit(DurableSlot& slot, std::string bytes) {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  std::unique_lock<std::mutex> lock(mutex_);
  scheduler_ = scheduler;
  const bool hadFailed = slot.failed.has_value();
  slot.failed.reset();
  if (stopped_ || !startLocked()) {
    // No writer thread (the process is exiting, or no thread could be made): write here.
    lock.unlock();
    return write(slot, std::move(bytes)) && !hadFailed;
  }
  if (!slot.queued) order_.push_back(&slot);
  slot.queued = std::move(bytes);
  work_.notify_one();
  return !hadFailed;
}

bool DurableWriter::startLocked() {
  if (running_) return true;
  try {
    std::thread([this] { run(); }).detach();
  } catch (const std::system_error& e) {
    logWithPriority(LogPriority::Error, kLogTag, "DurableFile: no writer thread (%s); writing on the engine thread",
                    e.what());
    return false;
  }
  running_ = true;
  if (!exitHookSet_) {
    exitHookSet_ = true;
    std::atexit([] { instance().stopAtExit(); });
  }
  return true;
}

void DurableWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || (!held_ && !order_.empty()); });
    if (stopping_) break;
    DurableSlot& slot = *order_.front();
    order_.pop_front();
    std::string bytes = std::move(*slot.queued);
    slot.queued.reset();
    slot.inHand = true;
    ++inHand_;
    Scheduler* scheduler = scheduler_;
    lock.unlock();
    const bool ok = FileUtils::getInstance()->writeStringToFile(bytes, slot.path);
    // Posted while the version is still in hand: whoever waited for the writer finds the failure
    // in the engine thread's queue.
    if (!ok && scheduler) scheduler->runOnEngineThread([path = slot.path] { instance().reportFailure(path); });
    lock.lock();
    finishLocked(slot, ok, std::move(bytes));
  }
  running_ = false;
  done_.notify_all();
}

void DurableWriter::stopAtExit() {
  hold(false);
  flushAll();
  std::unique_lock<std::mutex> lock(mutex_);
  stopping_ = true;
  held_ = false;
  work_.notify_all();
  done_.wait(lock, [&] { return !running_; });
  stopped_ = true;
}

bool DurableWriter::flush(DurableSlot& slot) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return idleLocked(&slot); });
  if (!slot.failed) return true;
  std::string bytes = std::move(*slot.failed);
  slot.failed.reset();
  const bool ok = writeHere(slot, std::move(bytes), lock);
  lock.unlock();
  if (!ok) reportFailure(slot.path);
  return ok;
}

bool DurableWriter::flushAll() {
  std::vector<DurableSlot*> failed;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return idleLocked(nullptr); });
    for (auto& [path, slot] : slots_) {
      if (slot->failed) failed.push_back(slot.get());
    }
  }
  bool ok = true;
  for (DurableSlot* slot : failed) ok = flush(*slot) && ok;
  return ok;
}

void DurableWriter::waitIdle(const DurableSlot* slot) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return idleLocked(slot); });
}

bool DurableWriter::pending(const DurableSlot& slot) {
  std::lock_guard<std::mutex> lock(mutex_);
  return slot.queued || slot.inHand || slot.failed;
}

void DurableWriter::hold(bool held) {
  std::lock_guard<std::mutex> lock(mutex_);
  held_ = held;
  work_.notify_all();
}

void DurableWriter::reset() {
  hold(false);
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return idleLocked(nullptr); });
  for (auto& [path, slot] : slots_) slot->failed.reset();
  lock.unlock();
  Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
}

void DurableWriter::reportFailure(const std::string& path) {
  logWithPriority(LogPriority::Error, kLogTag, "DurableFile: failed to write %s; trying again next frame",
                  path.c_str());
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  if (!scheduler->isScheduled(kRetryKey, this)) {
    scheduler->schedule([this](float) { retryFailed(); }, this, 0.0f, false, kRetryKey);
  }
}

void DurableWriter::retryFailed() {
  bool requeued = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopped_ || !startLocked()) return;  // left to flush
    for (auto& [path, slot] : slots_) {
      if (!slot->failed || slot->queued || slot->inHand) continue;
      slot->queued = std::move(*slot->failed);
      slot->failed.reset();
      order_.push_back(slot.get());
      requeued = true;
    }
    if (requeued) work_.notify_one();
  }
  // A retry that fails again is reported again, which schedules this again.
  Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
}

}  // namespace engine::detail
