#pragma once

// The library's JNI utilities, over the engine's JNI module (engine/jni/: the per-thread env,
// local references, the exception check, descriptor tables). Only the runtime's JNI code
// includes this header; nothing of JNI appears in the headers the rest of the program uses.

#include <zo/core/JniExceptionChecker.hpp>
#include <zo/core/JniMethodInfo.hpp>
#include <zo/core/JniString.hpp>

#include <engine/jni/StaticMethods.hpp>

#include <jni.h>

#include <optional>
#include <string>

namespace zo::core {

class JniUtils {
 public:
  /// The process's one VM, the engine's (JNI_OnLoad stores it; the game's start hook and the
  /// library's start-up store the same value again through setVm).
  static void setVm(JavaVM* vm);
  static JavaVM* getVm();

  /// The calling thread's env (the engine's per-thread env), computed on its first call and
  /// cached for the thread's life (a failure too, logged once). A thread this attaches is
  /// detached once, when it ends. Null while no VM is set (not cached then).
  static JNIEnv* getEnv();

  /// Host text read as UTF-16 and converted to standard UTF-8 (an unpaired surrogate becomes
  /// U+FFFD); "" for a null reference.
  static std::string toString(jstring string);
  static std::string toString(JNIEnv* env, jstring string);

  /// A host string from UTF-8 text; text that is not valid UTF-8 throws std::range_error. Empty
  /// without an env.
  static JniString toJavaString(const std::string& text);
  static JniString toJavaString(const std::u16string& text);

  /// Looks up a static method; empty (and an error line) when the class or method is missing.
  static std::optional<JniMethodInfo> getStaticMethodInfo(const char* className, const char* methodName,
                                                          const char* signature);
  /// Logs a class or method that a lookup did not find, as getStaticMethodInfo does; the
  /// library's descriptor tables report through it.
  static void reportMissing(engine::jni::CallStatus status, const char* className, const char* methodName,
                            const char* signature);

  /// Static calls by class, name and signature. A missing method makes no call (false or null);
  /// a host exception is described and cleared and the call's failed result returned.
  template <class... Args>
  static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                      Args... args) {
    return withStaticMethod<jboolean>(className, methodName, signature, args...) == JNI_TRUE;
  }

  template <class... Args>
  static void callStaticVoidMethod(const char* className, const char* methodName, const char* signature, Args... args) {
    withStaticMethod<void>(className, methodName, signature, args...);
  }

  /// Returns a local reference that the caller deletes.
  template <class... Args>
  static jobject callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                        Args... args) {
    return withStaticMethod<jobject>(className, methodName, signature, args...);
  }

 private:
  // Looks the method up and calls it inside an exception checker; JNI's zero value when the
  // method is missing.
  template <class Result, class... Args>
  static Result withStaticMethod(const char* className, const char* methodName, const char* signature,
                                 const Args&... args) {
    auto info = getStaticMethodInfo(className, methodName, signature);
    if (!info) return Result();
    JniExceptionChecker checker(info->env);
    return engine::jni::invokeStatic<Result>(info->env, info->classId(), info->methodId, args...);
  }
};

}  // namespace zo::core
