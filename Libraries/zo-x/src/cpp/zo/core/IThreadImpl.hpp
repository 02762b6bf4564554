#pragma once

#include <functional>

namespace zo::core {

/// How the library recognises its own thread and hands work to it.
class IThreadImpl {
 public:
  virtual ~IThreadImpl() = default;

  /// Records the calling thread as the library thread.
  virtual void initialize() = 0;
  virtual bool isLibraryThread() const = 0;
  /// Runs `function` inline on the library thread (true), or queues it there (false).
  virtual bool runOnLibraryThread(std::function<void()> function) = 0;
};

}  // namespace zo::core
