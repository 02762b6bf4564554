/*
 * Brings up the JVM and the library once for the process, then gives each test a reset host. The
 * start-up transcript is saved at once, because the first reset drops it.
 */
#include <support/JvmEnvironment.hpp>

#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <zo/core/PluginManager.hpp>

#include <engine/Director.hpp>

#include <cstdlib>

namespace zo::testing {
namespace {

// A local static, built on first use; it reads as an empty array until `SetUp` fills it.
nlohmann::json& startup() {
  static nlohmann::json transcript = nlohmann::json::array();
  return transcript;
}

}  // namespace

void JvmEnvironment::SetUp() {
  desktop::JvmHost::Options options;
  options.classPath = ZO_HOST_CLASSPATH;
  options.libraryPath = ZO_NATIVE_LIBRARY;
  options.checkJni = true;
  if (!desktop::JvmHost::start(options)) {
    std::fprintf(stderr, "the JVM test environment could not start\n");
    std::abort();
  }
  zo::core::PluginManager::initializePlugins();
  startup() = nlohmann::json::parse(desktop::HostControl::transcriptRaw(0));
}

const nlohmann::json& JvmEnvironment::startupTranscript() { return startup(); }

void JvmTest::SetUp() {
  host.reset();
  engine::Director::getInstance()->startAnimation();
}

void JvmTest::TearDown() {
  if (expectNoViolations) {
    // A non-fatal check, so that the lines below still run and print the transcript for a
    // violation too.
    EXPECT_EQ(host.violations(), nlohmann::json::array());
  }
  if (HasFailure()) std::fprintf(stderr, "host transcript:\n%s", host.printable().c_str());
}

}  // namespace zo::testing
