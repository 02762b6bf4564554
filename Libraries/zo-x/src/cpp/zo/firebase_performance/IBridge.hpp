#pragma once

// The performance plugin: start-up of the host's performance SDK, its data-collection switch and
// named traces.

#include <zo/core/IPlugin.hpp>
#include <zo/core/Task.hpp>
#include <zo/firebase_performance/ITrace.hpp>

#include <memory>
#include <string>

namespace zo::firebase::performance {

class IBridge : public core::IPlugin {
 public:
  /// Asks the SDK to start; true when it is ready.
  virtual core::Task<bool> initialize() = 0;
  virtual bool isDataCollectionEnabled() = 0;
  virtual void setDataCollectionEnabled(bool enabled) = 0;
  /// A trace the host has made under `name`; empty when the host refuses.
  virtual std::shared_ptr<ITrace> newTrace(const std::string& name) = 0;
};

}  // namespace zo::firebase::performance
