#pragma once

#include <jni.h>

namespace zo::core {

/// On destruction, describes and clears a pending host exception, so none is left pending when a
/// JNI utility returns.
class JniExceptionChecker {
 public:
  explicit JniExceptionChecker(JNIEnv* env) : env_(env) {}
  JniExceptionChecker(const JniExceptionChecker&) = delete;
  JniExceptionChecker& operator=(const JniExceptionChecker&) = delete;
  ~JniExceptionChecker() {
    if (env_ && env_->ExceptionCheck()) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
    }
  }

 private:
  JNIEnv* env_;
};

}  // namespace zo::core
