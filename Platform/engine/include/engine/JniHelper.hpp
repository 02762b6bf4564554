#pragma once

// The engine's JNI support: the process's JavaVM and the host activity, and the library's
// JNI_OnLoad. The JNI module itself (per-thread env, local references, the exception check,
// descriptor tables of Java classes) is under engine/jni/. No other engine header includes this
// one.

#include <jni.h>

namespace engine {

/// The game's native start hook, called once from JNI_OnLoad on the thread that loads the
/// library (the host's System.load), after the VM is stored. The game defines it (in the
/// shared library's own sources); without a definition, JNI_OnLoad only stores the VM.
void nativeMain(JNIEnv* env) __attribute__((weak));

class JniHelper {
 public:
  /// The process's one VM (engine::jni::Env's).
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  /// The calling thread's env (engine::jni::Env::current): attached when it is not (and detached
  /// again when it ends). Null without a VM or when attaching fails.
  static JNIEnv* getEnv();

  /// Keeps a global reference to `activity` (a previous one is deleted); null clears it.
  static void setActivity(jobject activity);
  /// The global reference, or null.
  static jobject getActivity();

  /// The host activity's screen density in dots per inch (its static getScreenDpi()); 0 when the
  /// method cannot be reached or throws (the Java exception is described and cleared).
  static float getScreenDpi();

  /// Describes and clears a pending host exception; true when there was one.
  static bool clearException(JNIEnv* env);
};

}  // namespace engine
