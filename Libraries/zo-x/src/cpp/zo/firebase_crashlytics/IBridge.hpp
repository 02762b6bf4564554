#pragma once

// The crash-reporting plugin: start-up of the host's crash-reporting SDK and lines added to the
// log that goes with its next report.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>

#include <string>

namespace zo::firebase::crashlytics {

class IBridge : public core::IPlugin {
 public:
  /// Asks the SDK to start; true when it is ready.
  virtual core::Task<bool> initialize() = 0;
  /// Adds one line to the crash report's log, as it stands.
  virtual void log(const std::string& message) = 0;
};

}  // namespace zo::firebase::crashlytics
