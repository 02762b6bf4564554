#pragma once

#include <coroutine>

namespace zo::core {

/// An awaitable pause: the awaiting coroutine resumes on the engine thread when a one-shot
/// engine-scheduler timer of `seconds` (target: this object, key "await_suspend") fires. A pause
/// of 0 does not suspend. A negative pause writes an assertion line and resumes at the next
/// update. Destroying a Delay whose timer has not fired (its coroutine was destroyed while
/// waiting) withdraws the timer, so a destroyed frame is never resumed.
class Delay {
 public:
  explicit Delay(float seconds);
  Delay(const Delay&) = delete;
  Delay& operator=(const Delay&) = delete;
  ~Delay();

  bool await_ready() const noexcept { return seconds_ == 0 || done_; }
  void await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

 private:
  float seconds_;
  bool done_;
  bool scheduled_ = false;
};

}  // namespace zo::core
