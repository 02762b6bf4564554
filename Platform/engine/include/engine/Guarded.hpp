#pragma once

// The one catch-and-log of the program: code that runs callbacks it does not own (the scheduler,
// the event dispatcher, the action manager, the JNI entries, the message bridge's dispatch,
// detached coroutines) runs them through `guarded`, so that no exception leaves a frame or
// crosses into the VM.

#include <exception>
#include <utility>

namespace engine {

/// Runs `body`; an exception that leaves it is caught and its text handed to `report` (what(), or
/// "unknown exception"), which logs it in its caller's words. True when `body` returned.
template <class Body, class Report>
bool guarded(Body&& body, Report&& report) noexcept {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown exception");
  }
  return false;
}

}  // namespace engine
