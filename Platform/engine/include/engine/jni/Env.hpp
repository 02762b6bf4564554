#pragma once

#include <jni.h>

namespace engine::jni {

/// The JNI version every env is asked for, and the one JNI_OnLoad answers.
inline constexpr jint kVersion = JNI_VERSION_1_4;

/// The process's one Java VM and the per-thread env. The VM is stored by JNI_OnLoad (and by a
/// desktop harness that creates the VM itself, with the same value).
class Env {
 public:
  /// Why a thread got no env: AttachCurrentThread failed; GetEnv answered JNI_EVERSION (the VM
  /// lacks JNI 1.4); GetEnv answered anything else.
  enum class Failure { AttachFailed, VersionUnsupported, GetEnvFailed };
  using FailureReport = void (*)(Failure failure);

  static void setVm(JavaVM* vm);
  static JavaVM* vm();

  /// The calling thread's env, computed on its first call and cached for the thread's life (a
  /// failure too: the thread keeps getting null, and `report`, when given, hears of it once,
  /// at that first call). A thread that is not attached is attached, and detached once, when it
  /// ends; threads that were attached already are never detached here. Null while no VM is set
  /// (nothing cached then).
  static JNIEnv* current(FailureReport report = nullptr);
};

}  // namespace engine::jni
