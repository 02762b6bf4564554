#pragma once

#include <zo/core/Task.hpp>

#include <coroutine>

namespace zo::core {

/// The return type of detached coroutines: the body starts at once, on the calling thread, and
/// the frame frees itself when the body ends. Nobody can await it. An exception that leaves the
/// body has no awaiter to go to: it is logged at error level on the system logger and dropped.
class CompleteAsynchronously {
 public:
  struct promise_type {
    CompleteAsynchronously get_return_object() const noexcept { return {}; }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;
  };
};

/// Starts `task` detached: it runs inside this call up to its first suspension and finishes
/// wherever it is resumed; its value is dropped and its frame freed when it ends.
template <class T>
CompleteAsynchronously noAwait(Task<T> task) {
  co_await task;
}

}  // namespace zo::core
