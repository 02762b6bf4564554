#pragma once

#include <zo/core/IThreadImpl.hpp>

#include <atomic>
#include <functional>
#include <memory>

namespace zo::core {

/// The two threads the library knows by role: the library thread (the engine thread, recorded at
/// start-up) and the host's main (UI) thread, reached only through the host. Any thread may hand
/// work to either.
class Thread {
 public:
  /// Records the calling thread as the library thread.
  static void initialize();
  /// False before `initialize`.
  static bool isLibraryThread();
  /// On the library thread: runs `function` at once and returns true. Elsewhere (or before
  /// `initialize`): queues it on the engine thread for its next update and returns false.
  static bool runOnLibraryThread(std::function<void()> function);

  /// Asks the host.
  static bool isMainThread();
  /// On the main thread: runs `function` at once (true). Otherwise queues it and asks the host for
  /// one main-thread callback, which runs the oldest queued function; returns the host's answer.
  static bool runOnMainThread(std::function<void()> function);
  /// Stores `function` under the next id (1, 2, ...; never reused) and asks the host to call back
  /// with that id on its main thread after `seconds`.
  static void runOnMainThreadDelayed(std::function<void()> function, float seconds);

  /// The host's main-thread callback: runs the oldest queued function. Logs when none is queued.
  static void runMainThreadCallback();
  /// The host's delayed callback: runs and forgets the function of `id`. Logs an unknown id.
  static void runDelayedCallback(int id);

  static std::atomic<std::shared_ptr<IThreadImpl>> impl_;
};

/// Runs `function` on the host's main thread and blocks until it has run. An exception it throws
/// is rethrown here. Never call it from the library thread while the main thread waits for the
/// library thread.
void runOnUiThreadAndWait(const std::function<void()>& function);

}  // namespace zo::core
