#include <zo/core/CompleteAsynchronously.hpp>

#include <zo/core/Logger.hpp>

#include <exception>
#include <stdexcept>

namespace zo::core {

void CompleteAsynchronously::promise_type::unhandled_exception() const noexcept {
  static constexpr const char* kSignature = "void zo::core::CompleteAsynchronously::promise_type::unhandled_exception()";
  try {
    throw;
  } catch (const std::exception& e) {
    Logger::getSystemLogger().error("%s: a detached coroutine ended with an exception: %s", kSignature, e.what());
  } catch (...) {
    Logger::getSystemLogger().error("%s: a detached coroutine ended with an unknown exception", kSignature);
  }
}

}  // namespace zo::core
