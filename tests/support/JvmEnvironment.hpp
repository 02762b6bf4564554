#pragma once

#include <support/ScriptedHost.hpp>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zo::testing {

/// The one JVM of a jvm test process, made before the first test on the main thread (which is
/// the engine thread): the host jar on the class path, -Xcheck:jni, the host started with its
/// defaults, the native library loaded through System.load, and the library started with
/// PluginManager::initializePlugins. Registered by including this header.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  /// The host transcript of the library start-up (before any test reset it).
  static const nlohmann::json& startupTranscript();
};

/// Base of jvm tests: the host is reset before each test, and a test fails when the host saw a
/// violation (set `expectNoViolations = false` to allow them); on failure the redacted transcript
/// is printed.
class JvmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedHost host;
  bool expectNoViolations = true;
};

namespace detail {
inline const bool jvmEnvironmentRegistered = (::testing::AddGlobalTestEnvironment(new JvmEnvironment), true);
}  // namespace detail

}  // namespace zo::testing
