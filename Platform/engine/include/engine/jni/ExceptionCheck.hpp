#pragma once

#include <jni.h>

#include <utility>

namespace engine::jni {

/// The one check for a pending Java exception: on destruction (or at `clear()`), a pending
/// exception is described (the VM prints it to the platform log) and cleared, so none is left
/// pending when native code returns to the VM or makes its next JNI call.
class ExceptionCheck {
 public:
  explicit ExceptionCheck(JNIEnv* env) noexcept : env_(env) {}
  ExceptionCheck(const ExceptionCheck&) = delete;
  ExceptionCheck& operator=(const ExceptionCheck&) = delete;
  ~ExceptionCheck() { clear(); }

  /// Describes and clears a pending exception now; true when there was one. The destructor then
  /// checks nothing more.
  bool clear() noexcept { return clearPending(std::exchange(env_, nullptr)); }

  /// The same for any env, at once; false for a null env.
  static bool clearPending(JNIEnv* env) noexcept {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
  }

 private:
  JNIEnv* env_;
};

}  // namespace engine::jni
