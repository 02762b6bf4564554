#pragma once

#include <jni.h>

#include <atomic>

namespace zo::testing {

/// A JavaVM whose invocation table answers GetEnv with a chosen result and counts its calls, for
/// the paths of JniUtils::getEnv that a real VM never takes. The env cache is per thread and never
/// reset: use each fake on a fresh std::thread.
class FakeJavaVM {
 public:
  /// `getEnvResult`: JNI_OK, JNI_EDETACHED (-2), JNI_EVERSION (-3) or any other value;
  /// `attachSucceeds`: what AttachCurrentThread answers.
  explicit FakeJavaVM(jint getEnvResult, bool attachSucceeds = true);
  FakeJavaVM(const FakeJavaVM&) = delete;
  FakeJavaVM& operator=(const FakeJavaVM&) = delete;

  JavaVM* vm() { return &holder_.vm; }
  /// The env handed out (never called through).
  JNIEnv* env() { return &env_; }

  std::atomic<int> getEnvCalls{0};
  std::atomic<int> attachCalls{0};
  std::atomic<int> detachCalls{0};

 private:
  // The JavaVM comes first in a plain struct: the table's functions find this object from it.
  struct Holder {
    JavaVM vm;
    FakeJavaVM* owner;
  };

  static FakeJavaVM& of(JavaVM* vm);
  static jint JNICALL getEnv(JavaVM* vm, void** env, jint version);
  static jint JNICALL attach(JavaVM* vm, void** env, void* args);
  static jint JNICALL detach(JavaVM* vm);

  Holder holder_;
  JNIInvokeInterface_ table_{};
  JNIEnv env_{};
  jint getEnvResult_;
  bool attachSucceeds_;
};

}  // namespace zo::testing
