/*
 * Turns the exception of a raced task into one system log line by rethrowing it inside a guard
 * that passes on its text.
 */
#include <zo/core/WhenAny.hpp>

#include <zo/core/Logger.hpp>

#include <engine/Guarded.hpp>

namespace zo::core::detail {

void logRacedTaskError(std::exception_ptr error) noexcept {
  // Taken here because inside the lambda `__PRETTY_FUNCTION__` would name the lambda.
  const char* signature = __PRETTY_FUNCTION__;
  engine::guarded([&] { std::rethrow_exception(error); },
                  [signature](const char* text) {
                    Logger::getSystemLogger().error("%s: a raced task threw: %s", signature, text);
                  });
}

}  // namespace zo::core::detail
