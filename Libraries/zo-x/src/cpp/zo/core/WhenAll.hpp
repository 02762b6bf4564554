#pragma once

#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/RunDetached.hpp>
#include <zo/core/Task.hpp>

#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>

namespace zo::core {

/// Completes when the Tasks of every callable have completed. Each callable returns a Task<void>;
/// when the result is awaited, one detached coroutine per callable starts, in argument order, and
/// each runs until its first suspension before the next starts. A callable's task that throws
/// still counts as ended: the first such exception is rethrown from this task once every task has
/// ended. The shared count lives in its own block, so the detached coroutines do not depend on the
/// awaiting coroutine, which may already have finished.
template <class... Callables>
Task<void> whenAll(Callables... callables) {
  struct Shared {
    explicit Shared(Callables... all) : callables(std::move(all)...) {}
    std::tuple<Callables...> callables;
    std::size_t remaining = sizeof...(Callables);
    std::exception_ptr error;
  };
  auto shared = std::make_shared<Shared>(std::move(callables)...);
  // A named awaiter: g++ 12 destroys a lambda temporary inside a co_await operand twice.
  LambdaAwaiter<void> started([shared](const detail::Resolver<void>& resolve) {
    if (shared->remaining == 0) {
      resolve();
      return;
    }
    auto onEnd = [shared, resolve](std::exception_ptr error) {
      if (error && !shared->error) shared->error = error;
      if (--shared->remaining == 0) resolve();
    };
    std::apply([&onEnd](const auto&... callable) { (detail::runDetached(callable, onEnd), ...); }, shared->callables);
  });
  co_await started;
  if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace zo::core
