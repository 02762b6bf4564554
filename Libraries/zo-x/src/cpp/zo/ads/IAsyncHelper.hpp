#pragma once

#include <zo/core/Task.hpp>

#include <functional>

namespace zo::ads {

/// One asynchronous host operation at a time: the host is asked once, its answer arrives later as
/// a host message, and every caller who asked meanwhile continues with that one answer.
template <typename T>
class IAsyncHelper {
 public:
  using Processor = std::function<void()>;
  using Finalizer = std::function<void(const T&)>;

  virtual ~IAsyncHelper() = default;

  /// Whether an operation is pending.
  virtual bool isProcessing() const = 0;
  /// Starts an operation (running `processor`) or joins the pending one (running nothing), and
  /// completes with the value the operation is resolved with. Nothing happens until awaited.
  virtual core::Task<T> process(Processor processor, Finalizer finalizer) = 0;
  /// Completes the pending operation with `value`. Callers test `isProcessing()` first.
  virtual void resolve(const T& value) = 0;
};

}  // namespace zo::ads
