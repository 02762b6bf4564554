#pragma once

#include <jni.h>

#include <memory>

namespace zo::core {

/// A looked-up static method: the env it was found on, a local reference to its class (deleted
/// with this object) and the method id.
class JniMethodInfo {
 public:
  static std::unique_ptr<JniMethodInfo> create(JNIEnv* env, jclass classId, jmethodID methodId);

  JniMethodInfo(const JniMethodInfo&) = delete;
  JniMethodInfo& operator=(const JniMethodInfo&) = delete;
  ~JniMethodInfo();

  JNIEnv* env;
  jclass classId;
  jmethodID methodId;

 private:
  JniMethodInfo(JNIEnv* env, jclass classId, jmethodID methodId);
};

}  // namespace zo::core
