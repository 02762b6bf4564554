#include <zo/core/WhenAny.hpp>

#include <zo/core/Logger.hpp>

#include <stdexcept>

namespace zo::core::detail {

void logRacedTaskError(std::exception_ptr error) noexcept {
  static constexpr const char* kSignature = "zo::core::Task<void> zo::core::whenAny(Callables...)";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Logger::getSystemLogger().error("%s: a raced task ended with an exception: %s", kSignature, e.what());
  } catch (...) {
    Logger::getSystemLogger().error("%s: a raced task ended with an unknown exception", kSignature);
  }
}

}  // namespace zo::core::detail
