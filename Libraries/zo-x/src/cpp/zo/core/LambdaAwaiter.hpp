#pragma once

// LambdaAwaiter<T>: turns a callback-style operation into something coroutines can await.
//
// - The start function receives the resolver. It runs once, at the first suspension, on the
//   suspending thread; later awaiters only wait.
// - The resolver stores the value (a later call replaces it) and resumes every waiter, one after
//   another in the order they began to wait, on the resolving thread, before it returns. An
//   awaiter that arrives when the value is present goes on at once.
// - The state lives in a shared block guarded by a one-byte spin lock that is held for single
//   updates only, never while the start function or a waiter runs. Each waiting coroutine holds
//   the block, so the awaiter object itself may go away while it is waited on; a waiter whose
//   coroutine frame is destroyed leaves the list, and a resolver called after every holder has
//   gone does nothing: a destroyed frame is never resumed.
// - The start function is moved out of the block before it runs: a resolution from inside it may
//   resume the awaiting coroutine, which may finish and free everything around the awaiter.
// - Readiness is checked again under the lock at suspension, so a resolution between the
//   readiness test and the registration of the waiter is not lost.
// - A resolution from inside the start function while the starting coroutine is the only waiter
//   does not resume it from inside the start function: the suspension returns false instead and
//   the coroutine goes on in its own stack frame, so loops of inline resolutions use no stack.

#include <zo/core/SpinLock.hpp>

#include <algorithm>
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zo::core {

namespace detail {

template <class T>
struct ResolverType {
  using type = std::function<void(T)>;
};
template <>
struct ResolverType<void> {
  using type = std::function<void()>;
};

/// The completion function handed to a start function: of T, or of nothing for void.
template <class T>
using Resolver = typename ResolverType<T>::type;

/// The start function of a LambdaAwaiter<T>.
template <class T>
using StartFunction = std::function<void(const Resolver<T>&)>;

/// Wraps any callable taking the resolver into the start-function type of LambdaAwaiter<T>.
template <class T, class F>
StartFunction<T> makeFunction(F&& callable) {
  return StartFunction<T>(std::forward<F>(callable));
}

template <class T>
struct LambdaAwaiterState {
  using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

  SpinLock lock;
  bool started = false;
  bool ready = false;
  std::optional<Value> result;
  std::vector<std::coroutine_handle<>> waiters;
  StartFunction<T> start;
  // Bound to this block through a weak reference; never changed after construction.
  Resolver<T> resolver;
  // The coroutine whose suspension is running the start function (it joins `waiters`, at the
  // front, only once the start function has returned without resolving), and whether the start
  // function resolved while that coroutine was the only waiter.
  std::coroutine_handle<> starter;
  bool resolvedInline = false;

  void resolve(Value value) {
    {
      std::lock_guard guard(lock);
      ready = true;
      result = std::move(value);
      if (starter) {
        if (waiters.empty()) {
          resolvedInline = true;
          return;
        }
        // Others began to wait meanwhile: the starter, first to arrive, is resumed first.
        waiters.insert(waiters.begin(), std::exchange(starter, {}));
      }
    }
    // One waiter at a time: a resumed waiter may destroy another waiting frame, which then
    // leaves the list before its turn.
    for (;;) {
      std::coroutine_handle<> next;
      {
        std::lock_guard guard(lock);
        if (waiters.empty()) return;
        next = waiters.front();
        waiters.erase(waiters.begin());
      }
      next.resume();
    }
  }
};

}  // namespace detail

template <class T = void>
class LambdaAwaiter {
  using State = detail::LambdaAwaiterState<T>;

 public:
  using Resolver = detail::Resolver<T>;
  using StartFunction = detail::StartFunction<T>;

  explicit LambdaAwaiter(StartFunction start) : state_(std::make_shared<State>()) {
    state_->start = std::move(start);
    std::weak_ptr<State> weak = state_;
    if constexpr (std::is_void_v<T>) {
      state_->resolver = [weak] {
        if (auto state = weak.lock()) state->resolve(true);
      };
    } else {
      state_->resolver = [weak](T value) {
        if (auto state = weak.lock()) state->resolve(std::move(value));
      };
    }
  }

  LambdaAwaiter(const LambdaAwaiter&) = delete;
  LambdaAwaiter& operator=(const LambdaAwaiter&) = delete;

  /// One waiting coroutine. Lives in that coroutine's frame for the duration of the await.
  class Waiter {
   public:
    explicit Waiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() {
      if (!handle_) return;
      std::lock_guard guard(state_->lock);
      auto& waiters = state_->waiters;
      waiters.erase(std::remove(waiters.begin(), waiters.end(), handle_), waiters.end());
    }

    bool await_ready() const {
      std::lock_guard guard(state_->lock);
      return state_->ready;
    }

    bool await_suspend(std::coroutine_handle<> awaiting) {
      // Locals only once the start function may have run: this object may be gone by then.
      std::shared_ptr<State> state = state_;
      StartFunction start;
      {
        std::lock_guard guard(state->lock);
        if (state->ready) return false;
        handle_ = awaiting;
        if (state->started) {
          state->waiters.push_back(awaiting);
          return true;
        }
        state->started = true;
        state->starter = awaiting;
        start = std::move(state->start);
      }
      try {
        start(state->resolver);
      } catch (...) {
        std::lock_guard guard(state->lock);
        state->starter = {};
        auto& waiters = state->waiters;
        waiters.erase(std::remove(waiters.begin(), waiters.end(), awaiting), waiters.end());
        throw;
      }
      std::lock_guard guard(state->lock);
      if (std::exchange(state->resolvedInline, false)) {
        state->starter = {};
        return false;
      }
      // Not resolved yet: the starter waits, ahead of those that arrived during the start
      // function. (Resolved with others waiting: the resolver has taken it and resumed it.)
      if (state->starter) state->waiters.insert(state->waiters.begin(), std::exchange(state->starter, {}));
      return true;
    }

    T await_resume() {
      handle_ = {};
      std::lock_guard guard(state_->lock);
      if constexpr (!std::is_void_v<T>) return state_->result.value();
    }

   private:
    std::shared_ptr<State> state_;
    std::coroutine_handle<> handle_;
  };

  Waiter operator co_await() const { return Waiter(state_); }

  /// The completion function, as handed to the start function.
  const Resolver& resolver() const { return state_->resolver; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace zo::core
