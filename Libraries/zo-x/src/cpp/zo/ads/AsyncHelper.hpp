#pragma once

#include <zo/ads/IAsyncHelper.hpp>
#include <zo/core/LambdaAwaiter.hpp>
#include <zo/core/Logger.hpp>

#include <engine/Guarded.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace zo::ads {

/// The one implementation of `IAsyncHelper`.
///
/// - The first `process` makes a new awaiter and awaits it; the awaiter runs the start function
///   once, which marks the helper processing and runs the processor. Later `process` calls await
///   the same awaiter: they run neither their processor nor their finalizer.
/// - `resolve` runs the first caller's finalizer, returns the helper to idle and only then
///   completes the awaiter, so a resumed caller that calls `process` again starts an operation of
///   its own (a waterfall moving on to its next ad).
/// - A processor that throws returns the helper to idle and completes every waiter with that
///   exception; the helper is never left processing by a failure.
///
/// Not copied or moved: the start function and the resolver refer to the helper.
template <typename T>
class AsyncHelper final : public IAsyncHelper<T> {
 public:
  using typename IAsyncHelper<T>::Processor;
  using typename IAsyncHelper<T>::Finalizer;

  AsyncHelper() = default;
  AsyncHelper(const AsyncHelper&) = delete;
  AsyncHelper& operator=(const AsyncHelper&) = delete;

  bool isProcessing() const override { return processing_; }

  core::Task<T> process(Processor processor, Finalizer finalizer) override {
    if (!processing_) {
      awaiter_ = std::make_shared<Awaiter>([this, processor = std::move(processor),
                                            finalizer = std::move(finalizer)](std::function<void(Outcome)> complete) {
        start(processor, finalizer, std::move(complete));
      });
    }
    // The frame keeps its own reference: resolving drops the helper's before the waiters resume.
    auto awaiter = awaiter_;
    Outcome outcome = co_await *awaiter;
    if (outcome.error) {
      std::rethrow_exception(outcome.error);
    }
    co_return std::move(*outcome.value);
  }

  void resolve(const T& value) override {
    if (finalizer_) {
      finalizer_(value);
    }
    finish(Outcome{value, nullptr});
  }

 private:
  /// What the awaiter carries: the value, or the processor's exception.
  struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
  };
  using Awaiter = core::LambdaAwaiter<Outcome>;

  void start(const Processor& processor, const Finalizer& finalizer, std::function<void(Outcome)> complete) {
    processing_ = true;
    finalizer_ = finalizer;
    complete_ = std::move(complete);
    const std::uint64_t operation = ++operations_;
    try {
      if (processor) {
        processor();
      }
    } catch (...) {
      if (processing_ && operation == operations_) {
        finish(Outcome{std::nullopt, std::current_exception()});
      } else {
        // The processor resolved its operation before it threw: the value stands, and the
        // error has nobody to go to but the log.
        logLateFailure(std::current_exception());
      }
    }
  }

  /// Back to idle first, then every waiter resumes, in arrival order, inside this call.
  void finish(Outcome outcome) {
    auto complete = std::move(complete_);
    auto awaiter = std::move(awaiter_);
    complete_ = {};
    finalizer_ = {};
    awaiter_.reset();
    processing_ = false;
    if (complete) {
      complete(std::move(outcome));
    }
  }

  static void logLateFailure(const std::exception_ptr& error) {
    const char* signature = __PRETTY_FUNCTION__;
    engine::guarded([&] { std::rethrow_exception(error); },
                    [signature](const char* text) {
                      core::Logger::getSystemLogger().error("%s: the processor failed after its operation ended: %s",
                                                            signature, text);
                    });
  }

  bool processing_ = false;
  std::uint64_t operations_ = 0;
  std::shared_ptr<Awaiter> awaiter_;
  Finalizer finalizer_;
  std::function<void(Outcome)> complete_;
};

}  // namespace zo::ads
