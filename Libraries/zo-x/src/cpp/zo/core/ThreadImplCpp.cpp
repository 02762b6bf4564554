/*
 * Recognises the library thread by the pthread id taken in `initialize`, runs work inline when
 * already on it and otherwise hands it to the engine's scheduler.
 */
#include <zo/core/ThreadImplCpp.hpp>

#include <engine/Director.hpp>
#include <engine/Scheduler.hpp>

#include <utility>

namespace zo::core {

void ThreadImplCpp::initialize() {
  libraryThread_ = pthread_self();
  recorded_ = true;
}

// The flag is tested first, so the id is not compared before one has been recorded.
bool ThreadImplCpp::isLibraryThread() const { return recorded_ && pthread_equal(libraryThread_, pthread_self()); }

bool ThreadImplCpp::runOnLibraryThread(std::function<void()> function) {
  if (isLibraryThread()) {
    function();
    return true;
  }
  engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(function));
  return false;
}

}  // namespace zo::core
