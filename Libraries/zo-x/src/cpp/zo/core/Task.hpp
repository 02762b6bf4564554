#pragma once

// Task<T>: the result type of the library's coroutines.
//
// - Lazy: calling a coroutine that returns a Task only makes its frame; the body runs when the
//   task is first awaited (or handed to noAwait).
// - Move-only and awaited once; the Task owns the frame and destroys it with itself.
// - Awaiting stores the awaiting coroutine as the continuation and starts the body on the
//   awaiting thread, inside the awaiter's suspension.
// - A body that finishes without suspending does not resume its awaiter from inside the body:
//   await_suspend sees the finished state and returns false, so the awaiter goes on in the same
//   stack frame. A body that finishes later hands control to its continuation from final_suspend
//   by symmetric transfer. Either way a loop of awaits uses constant stack, also where the
//   compiler makes no tail calls (Debug builds, sanitizers).
// - An exception that leaves the body is stored and rethrown in the awaiter.
// - Awaiting a task without a frame (default-made or moved from) throws std::logic_error in the
//   awaiter; nothing is started.
//
// g++ 12 destroys twice a lambda with captures, or a braced aggregate temporary, written inside a
// co_await operand. Build such awaitables as named locals first, then co_await the local.

#include <atomic>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

namespace zo::core {

template <class T = void>
class Task;

namespace detail {

/// Who finishes first: the awaiter's await_suspend (after starting the body) or the body.
enum class TaskState : unsigned char { Starting, Suspended, Done };

class TaskPromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      TaskPromiseBase& promise = self.promise();
      // acq_rel: the awaiter that sees Done must see the stored result (release); and a body that
      // finishes on another thread must see the continuation stored before it started (acquire).
      if (promise.state_.exchange(TaskState::Done, std::memory_order_acq_rel) == TaskState::Suspended) {
        return promise.continuation_;
      }
      // The awaiter is still inside await_suspend on this stack: it continues when that returns.
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }

  /// Starts the body for `awaiting`; true when the awaiting coroutine stays suspended.
  bool start(std::coroutine_handle<> self, std::coroutine_handle<> awaiting) noexcept {
    continuation_ = awaiting;
    self.resume();
    TaskState expected = TaskState::Starting;
    return state_.compare_exchange_strong(expected, TaskState::Suspended, std::memory_order_acq_rel);
  }

 private:
  std::coroutine_handle<> continuation_;
  std::atomic<TaskState> state_{TaskState::Starting};
};

struct VoidResult {};

template <class T>
class TaskPromise : public TaskPromiseBase {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, VoidResult, T>;

  Task<T> get_return_object() noexcept;
  void unhandled_exception() noexcept { result_.template emplace<2>(std::current_exception()); }

  /// The value for the awaiter; rethrows a stored exception. Reading before the body finished
  /// throws std::bad_variant_access (never met in correct use).
  Value take() {
    if (result_.index() == 2) std::rethrow_exception(std::get<2>(result_));
    return std::move(std::get<1>(result_));
  }

 protected:
  std::variant<std::monostate, Value, std::exception_ptr> result_;
};

template <class T>
class Promise : public TaskPromise<T> {
 public:
  template <class U = T>
  void return_value(U&& value) {
    this->result_.template emplace<1>(std::forward<U>(value));
  }
};

template <>
class Promise<void> : public TaskPromise<void> {
 public:
  void return_void() noexcept { result_.emplace<1>(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  class Awaiter {
   public:
    explicit Awaiter(Handle handle) noexcept : handle_(handle) {}
    // An empty task does not suspend: await_resume throws at once.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(std::coroutine_handle<> awaiting) noexcept { return handle_.promise().start(handle_, awaiting); }
    T await_resume() {
      if (!handle_) throw std::logic_error("zo::core::Task: awaiting an empty task (default-made or moved from)");
      if constexpr (std::is_void_v<T>) {
        handle_.promise().take();
      } else {
        return handle_.promise().take();
      }
    }

   private:
    Handle handle_;
  };

  Task() noexcept = default;
  explicit Task(Handle handle) noexcept : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  Awaiter operator co_await() const noexcept { return Awaiter(handle_); }

  /// Whether the task holds a coroutine frame (false once moved from).
  bool valid() const noexcept { return static_cast<bool>(handle_); }

 private:
  void reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this)));
}

}  // namespace zo::core
