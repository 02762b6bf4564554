#pragma once

#include <support/LogSink.hpp>

#include <zo/core/Logger.hpp>

namespace zo::testing {

/// While alive, the system logger ("zo_x") writes into this sink instead of the platform log; the
/// previous system logger comes back at destruction.
class SystemLogCapture : public LogSink {
 public:
  SystemLogCapture();
  ~SystemLogCapture();

 private:
  zo::core::Logger saved_;
};

}  // namespace zo::testing
