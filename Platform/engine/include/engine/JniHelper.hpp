#pragma once

// The engine's JNI support: the process's JavaVM and the host activity, and the library's
// JNI_OnLoad. No other engine header includes this one.

#include <jni.h>

#include <string>

namespace engine {

/// The game's native start hook, called once from JNI_OnLoad on the thread that loads the
/// library (the host's System.load), after the VM is stored. The game defines it (in the
/// shared library's own sources); without a definition, JNI_OnLoad only stores the VM.
void nativeMain(JNIEnv* env) __attribute__((weak));

class JniHelper {
 public:
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  /// The calling thread's environment; a thread that is not attached is attached (and detached
  /// again when it ends). Null without a VM or when attaching fails.
  static JNIEnv* getEnv();

  /// Keeps a global reference to `activity` (a previous one is deleted); null clears it.
  static void setActivity(jobject activity);
  /// The global reference, or null.
  static jobject getActivity();

  /// The host activity's class, for its static helpers ("com/zo/sim/HostActivity" by default).
  static void setActivityClassName(const std::string& name);
  static const std::string& getActivityClassName();

  /// A static method returning float, called without arguments; 0 when the class or method is
  /// missing or the call throws (the host exception is described and cleared).
  static float callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature = "()F");

  /// Describes and clears a pending host exception; true when there was one.
  static bool clearException(JNIEnv* env);
};

}  // namespace engine
