#pragma once

// The library's JNI utilities. Only the runtime's JNI code includes this header; nothing of JNI
// appears in the headers the rest of the program uses.

#include <zo/core/JniExceptionChecker.hpp>
#include <zo/core/JniMethodInfo.hpp>
#include <zo/core/JniString.hpp>

#include <jni.h>

#include <memory>
#include <string>

namespace zo::core {

class JniUtils {
 public:
  /// The process's VM: the one the engine's JNI support holds (JNI_OnLoad stores it).
  static JavaVM* getVm();

  /// The calling thread's env, computed on its first call and cached for the thread's life (a
  /// failure too). A thread this attaches is detached once, when it ends. Null while no VM is set
  /// (not cached then).
  static JNIEnv* getEnv();

  /// Host text read as UTF-16 and converted to standard UTF-8 (an unpaired surrogate becomes
  /// U+FFFD); "" for a null reference.
  static std::string toString(jstring string);
  static std::string toString(JNIEnv* env, jstring string);

  /// A host string from UTF-8 text; text that is not valid UTF-8 throws std::range_error.
  static std::unique_ptr<JniString> toJavaString(const std::string& text);
  static std::unique_ptr<JniString> toJavaString(const std::u16string& text);

  /// Looks up a static method; null (and an error line) when the class or method is missing.
  static std::unique_ptr<JniMethodInfo> getStaticMethodInfo(const char* className, const char* methodName,
                                                            const char* signature);

  /// Static calls by class, name and signature. A missing method makes no call (false or null);
  /// a host exception is described and cleared and the call's failed result returned.
  template <class... Args>
  static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                      Args... args) {
    return withStaticMethod(className, methodName, signature, false, [&](const JniMethodInfo& m) {
      return m.env->CallStaticBooleanMethod(m.classId, m.methodId, args...) == JNI_TRUE;
    });
  }

  template <class... Args>
  static void callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                   Args... args) {
    withStaticMethod(className, methodName, signature, 0, [&](const JniMethodInfo& m) {
      m.env->CallStaticVoidMethod(m.classId, m.methodId, args...);
      return 0;
    });
  }

  /// Returns a local reference that the caller deletes.
  template <class... Args>
  static jobject callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                        Args... args) {
    return withStaticMethod(className, methodName, signature, static_cast<jobject>(nullptr),
                            [&](const JniMethodInfo& m) { return m.env->CallStaticObjectMethod(m.classId, m.methodId, args...); });
  }

 private:
  // Looks the method up, runs `call` inside an exception checker and frees the lookup.
  template <class Result, class Call>
  static Result withStaticMethod(const char* className, const char* methodName, const char* signature, Result fallback,
                                 Call&& call) {
    auto info = getStaticMethodInfo(className, methodName, signature);
    if (!info) return fallback;
    JniExceptionChecker checker(info->env);
    return call(*info);
  }
};

}  // namespace zo::core
