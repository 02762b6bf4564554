#pragma once

#include <engine/jni/LocalRef.hpp>

#include <jni.h>

namespace zo::core {

/// A looked-up static method: the env it was found on, a local reference to its class (deleted
/// with this value) and the method id.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  engine::jni::LocalRef<jclass> classRef;
  jmethodID methodId = nullptr;

  jclass classId() const { return classRef.get(); }
};

}  // namespace zo::core
