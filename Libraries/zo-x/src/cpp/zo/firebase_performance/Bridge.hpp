#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/firebase_performance/IBridge.hpp>

namespace zo::firebase::performance {

/// The performance bridge: "FirebasePerformanceBridge" + "Initialize" (async),
/// "IsDataCollectionEnabled", "SetDataCollectionEnabled" ("true" / "false") and "NewTrace" (the
/// name as plain text; "true" when the host made the trace), all sync. It registers no handler.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  core::Task<bool> initialize() override;
  bool isDataCollectionEnabled() override;
  void setDataCollectionEnabled(bool enabled) override;
  std::shared_ptr<ITrace> newTrace(const std::string& name) override;
};

}  // namespace zo::firebase::performance
