#pragma once

#include <jni.h>

#include <utility>

namespace zo::core {

/// On destruction, describes and clears a pending host exception, so none is left pending when a
/// JNI utility returns.
class JniExceptionChecker {
 public:
  explicit JniExceptionChecker(JNIEnv* env) : env_(env) {}
  JniExceptionChecker(const JniExceptionChecker&) = delete;
  JniExceptionChecker& operator=(const JniExceptionChecker&) = delete;
  ~JniExceptionChecker() { clear(); }

  /// Describes and clears a pending host exception now; true when there was one. The destructor
  /// then checks nothing more.
  bool clear() {
    JNIEnv* env = std::exchange(env_, nullptr);
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
  }

 private:
  JNIEnv* env_;
};

}  // namespace zo::core
