#include <zo/core/CompleteAsynchronously.hpp>

#include <zo/core/Logger.hpp>

#include <engine/Guarded.hpp>

namespace zo::core {

void CompleteAsynchronously::promise_type::unhandled_exception() const noexcept {
  const char* signature = __PRETTY_FUNCTION__;
  // Called inside the coroutine's handler: `throw;` rethrows the exception that ended it.
  engine::guarded([] { throw; },
                  [signature](const char* error) {
                    Logger::getSystemLogger().error("%s: a detached coroutine threw: %s", signature, error);
                  });
}

}  // namespace zo::core
