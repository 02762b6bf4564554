#pragma once

#include <string>

namespace desktop {

/// The C++ face of com.zo.sim.HostControl: the same static operations, JSON as text. Callable
/// from any thread once the JVM exists.
class HostControl {
 public:
  static bool start(const std::string& configJson);
  static void reset(const std::string& configJson);
  static void configure(const std::string& plugin, const std::string& knobsJson);
  static void script(const std::string& ruleJson);
  static void send(const std::string& tag, const std::string& message, const std::string& mode, double delay);
  static int tick(double dt);
  static int release(const std::string& callbackTagOrPrefix);
  static void fireDelayed(int id);
  static std::string pending();
  static std::string state(const std::string& plugin);
  static std::string violations();
  static std::string transcript(long long fromSeq = 0);
  static std::string transcriptRaw(long long fromSeq = 0);
  static std::string transcriptLines();
  static bool writeTranscript(const std::string& path);
  /// "" when the configuration text is usable, else its errors (warnings go to stderr).
  static std::string checkConfig(const std::string& configJson);
};

}  // namespace desktop
