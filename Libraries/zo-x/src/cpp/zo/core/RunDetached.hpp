#pragma once

#include <zo/core/CompleteAsynchronously.hpp>

#include <exception>
#include <utility>

namespace zo::core::detail {

/// Calls `callable`, awaits the Task it returns, then calls `onEnd` with the exception that ended
/// the task (null when it completed). Detached: runs inside this call up to its first suspension.
/// The callable and `onEnd` live in the detached frame until the task has ended, so a lambda
/// coroutine's captures outlive its task.
template <class Callable, class OnEnd>
CompleteAsynchronously runDetached(Callable callable, OnEnd onEnd) {
  std::exception_ptr error;
  try {
    co_await callable();
  } catch (...) {
    error = std::current_exception();
  }
  onEnd(error);
}

}  // namespace zo::core::detail
