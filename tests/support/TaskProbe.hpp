#pragma once

#include <zo/core/CompleteAsynchronously.hpp>
#include <zo/core/Task.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zo::testing {

/// What became of a task started detached with `startTask`: whether it has finished, its value,
/// or its exception.
template <class T>
struct TaskProbe {
  using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

  bool done = false;
  std::optional<Value> value;
  std::exception_ptr error;

  /// The value; rethrows the task's exception.
  Value get() const {
    if (error) std::rethrow_exception(error);
    return value.value();
  }
};

namespace detail {
template <class T>
zo::core::CompleteAsynchronously runProbe(zo::core::Task<T> task, std::shared_ptr<TaskProbe<T>> probe) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      probe->value = true;
    } else {
      probe->value = co_await task;
    }
  } catch (...) {
    probe->error = std::current_exception();
  }
  probe->done = true;
}
}  // namespace detail

/// Starts `task` now, on this thread (it runs up to its first suspension inside this call), and
/// returns the probe that tells how it ended.
template <class T>
std::shared_ptr<TaskProbe<T>> startTask(zo::core::Task<T> task) {
  auto probe = std::make_shared<TaskProbe<T>>();
  detail::runProbe(std::move(task), probe);
  return probe;
}

}  // namespace zo::testing
