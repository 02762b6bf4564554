#pragma once

#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/RunDetached.hpp>
#include <zo/core/Task.hpp>

#include <exception>
#include <memory>
#include <tuple>
#include <utility>

namespace zo::core {

namespace detail {
/// Logs an exception that ended one of whenAny's raced tasks: it never reaches the awaiter.
void logRacedTaskError(std::exception_ptr error) noexcept;
}  // namespace detail

/// Completes as soon as the Task of one callable has completed. Each callable returns a
/// Task<void>; when the result is awaited, one detached coroutine per callable starts, in argument
/// order, even when an earlier one completes at once. The others run to their end; their
/// completion is ignored. A raced task that throws is logged and does not count as completed.
/// The shared flag lives in its own block, so starting the later callables does not depend on the
/// awaiting coroutine, which may already have resumed and finished.
template <class... Callables>
Task<void> whenAny(Callables... callables) {
  struct Shared {
    explicit Shared(Callables... all) : callables(std::move(all)...) {}
    std::tuple<Callables...> callables;
    bool pending = true;
  };
  auto shared = std::make_shared<Shared>(std::move(callables)...);
  // A named awaiter: g++ 12 destroys a lambda temporary inside a co_await operand twice.
  LambdaAwaiter<void> started([shared](const detail::Resolver<void>& resolve) {
    auto onEnd = [shared, resolve](std::exception_ptr error) {
      if (error) {
        detail::logRacedTaskError(error);
      } else if (shared->pending) {
        shared->pending = false;
        resolve();
      }
    };
    std::apply([&onEnd](const auto&... callable) { (detail::runDetached(callable, onEnd), ...); }, shared->callables);
  });
  co_await started;
}

}  // namespace zo::core
