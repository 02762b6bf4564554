#pragma once

#include <zo/core/ILogger.hpp>
#include <zo/core/IMessageBridge.hpp>
#include <zo/firebase_performance/ITrace.hpp>

#include <string>

namespace zo::firebase::performance {

/// A trace made by the performance bridge. Its tags are built from a fixed prefix and its name
/// ("FirebasePerformance_start_" + name, ...), so two traces of one name share every tag on the
/// host. All its calls are synchronous. It keeps the library's message bridge and plugin logger
/// by reference: both live as long as the library, longer than the bridge that made the trace.
class Trace final : public ITrace {
 public:
  Trace(core::IMessageBridge& bridge, core::ILogger& logger, std::string name);

  void start() override;
  void stop() override;
  /// {"key": key, "value": value}.
  void putMetric(const std::string& key, std::int64_t value) override;
  /// {"key": key, "value": amount}, under its own tag.
  void incrementMetric(const std::string& key, std::int64_t amount) override;
  /// The key as plain text; the reply is read as a decimal 64-bit integer ("12abc" is 12).
  std::int64_t getLongMetric(const std::string& key) override;

 private:
  core::IMessageBridge& bridge_;
  core::ILogger& logger_;
  std::string name_;
};

}  // namespace zo::firebase::performance
