/*
 * Swaps the system logger for one on its own sink, saving the old one before the body replaces it.
 */
#include <support/SystemLogCapture.hpp>

namespace zo::testing {

SystemLogCapture::SystemLogCapture() : saved_(zo::core::Logger::getSystemLogger()) {
  zo::core::Logger::setSystemLogger(makeLogger("zo_x"));
}

SystemLogCapture::~SystemLogCapture() { zo::core::Logger::setSystemLogger(saved_); }

}  // namespace zo::testing
