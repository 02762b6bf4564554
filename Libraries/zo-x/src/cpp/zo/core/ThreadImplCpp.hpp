#pragma once

#include <zo/core/IThreadImpl.hpp>

#include <pthread.h>

namespace zo::core {

/// The library thread is the engine thread; work from other threads goes through the engine's
/// queue of functions to run on the engine thread, at its next update, in hand-over order.
class ThreadImplCpp : public IThreadImpl {
 public:
  void initialize() override;
  bool isLibraryThread() const override;
  bool runOnLibraryThread(std::function<void()> function) override;

 private:
  // pthread_t is opaque: whether an id was recorded is kept apart from the id.
  pthread_t libraryThread_{};
  bool recorded_ = false;
};

}  // namespace zo::core
