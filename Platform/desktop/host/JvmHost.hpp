#pragma once

#include <jni.h>

#include <string>

namespace desktop {

/// The one JVM of a desktop process (the runner or a jvm test): made with the invocation API on
/// the calling thread, which becomes the engine thread. The host is started, then the native
/// library is loaded through System.load, as on a phone, so JNI_OnLoad and the native methods
/// bind to the same library this process links.
class JvmHost {
 public:
  struct Options {
    std::string classPath;
    std::string libraryPath;
    std::string configJson = "{}";
    bool checkJni = false;
  };

  /// Creates the JVM, starts the host with the configuration and loads the library. Returns
  /// false (and says why on stderr) when any step fails. Once per process.
  static bool start(const Options& options);
  /// The calling thread's env (the engine thread's, or one attached on first use).
  static JNIEnv* env();
};

}  // namespace desktop
