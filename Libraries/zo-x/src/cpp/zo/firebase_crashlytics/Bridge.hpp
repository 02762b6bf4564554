#pragma once

#include <zo/bridge/Plugin.hpp>
#include <zo/firebase_crashlytics/IBridge.hpp>

namespace zo::firebase::crashlytics {

/// The crash-reporting bridge: "FirebaseCrashlyticsBridge" + "Initialize" (async) and "Log"
/// (sync, the line as plain text). It registers no handler and logs nothing.
class Bridge final : public bridge::Plugin<IBridge> {
 public:
  using Plugin::Plugin;

  core::Task<bool> initialize() override;
  void log(const std::string& message) override;
};

}  // namespace zo::firebase::crashlytics
