/*
 * Looks up static Java methods and reports a missing class or method as a status instead of a Java
 * exception.
 */
#include <engine/jni/StaticMethods.hpp>

namespace engine::jni {

FoundMethod findStaticMethod(JNIEnv* env, const char* className, const char* methodName, const char* signature) {
  FoundMethod found;
  if (!env) return found;
  found.type = LocalRef<jclass>(env, env->FindClass(className));
  if (!found.type) {
    // A failed lookup leaves an exception pending, and most JNI calls are not allowed until it is
    // cleared.
    ExceptionCheck::clearPending(env);
    found.status = CallStatus::ClassMissing;
    return found;
  }
  found.id = findStaticMethodIn(env, found.type.get(), methodName, signature);
  found.status = found.id ? CallStatus::Done : CallStatus::MethodMissing;
  return found;
}

jmethodID findStaticMethodIn(JNIEnv* env, jclass type, const char* methodName, const char* signature) {
  jmethodID id = env->GetStaticMethodID(type, methodName, signature);
  if (!id) ExceptionCheck::clearPending(env);
  return id;
}

}  // namespace engine::jni
