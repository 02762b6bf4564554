/*
 * Carries text between host strings and std::string, and looks up static methods, on top of the
 * engine's JNI module. The conversions and the lookup start from the calling thread's env and
 * return an empty result without one. Those that create or read host strings keep an exception
 * checker in scope, so that a host exception does not stay pending after they return. Failures of
 * the env and of lookups go to the system logger.
 */
#include <zo/core/JniUtils.hpp>

#include <zo/core/Logger.hpp>
#include <zo/core/Utf.hpp>

#include <engine/jni/Env.hpp>

#include <algorithm>
#include <vector>

namespace zo::core {
namespace {

// These lines are written with these exact texts on every compiler (the compilers spell a
// signature each in their own way).
constexpr const char* kGetEnvSignature = "JNIEnv *zo::core::(anonymous namespace)::getEnvInternal(JavaVM *)";
constexpr const char* kGetStaticMethodInfoSignature =
    "static std::unique_ptr<JniMethodInfo> zo::core::JniUtils::getStaticMethodInfo(const char *, const char *, const "
    "char *)";

void reportEnvFailure(engine::jni::Env::Failure failure) {
  using Failure = engine::jni::Env::Failure;
  // The last text covers whatever failure is neither of the two named ones.
  const char* line = failure == Failure::AttachFailed ? "%s: failed to get the environment using AttachCurrentThread!"
                     : failure == Failure::VersionUnsupported ? "%s: JNI interface version 1.4 not supported!"
                                                              : "%s: failed to get the environment using GetEnv!";
  Logger::getSystemLogger().error(line, kGetEnvSignature);
}

}  // namespace

void JniUtils::setVm(JavaVM* vm) { engine::jni::Env::setVm(vm); }

JavaVM* JniUtils::getVm() { return engine::jni::Env::vm(); }

JNIEnv* JniUtils::getEnv() { return engine::jni::Env::current(&reportEnvFailure); }

// A null string skips getEnv, so reading one never attaches the thread.
std::string JniUtils::toString(jstring string) { return toString(string ? getEnv() : nullptr, string); }

std::string JniUtils::toString(JNIEnv* env, jstring string) {
  if (!env || !string) return std::string();
  JniExceptionChecker checker(env);
  const jsize length = env->GetStringLength(string);
  if (length <= 0) return std::string();
  // Up to 256 UTF-16 units are read into the stack buffer; a string of 300 units goes to the
  // vector instead.
  char16_t small[256];
  std::vector<char16_t> large;
  char16_t* units = small;
  if (static_cast<std::size_t>(length) > std::size(small)) {
    large.resize(static_cast<std::size_t>(length));
    units = large.data();
  }
  env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units));
  // After an exception the buffer may not have been filled, so it is not converted.
  if (checker.clear()) return std::string();
  return utf16ToUtf8(units, static_cast<std::size_t>(length));
}

JniString JniUtils::toJavaString(const std::string& text) {
  // ASCII characters 1 to 127 read the same as the VM's modified UTF-8, so such text goes
  // through the cheaper NewStringUTF.
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; });
  // A zero byte also counts as non-ASCII here: NewStringUTF stops at the first zero and would cut
  // such text short. Text such as "é" (bytes C3 A9) takes this route too, while empty text passes
  // the test and goes on to NewStringUTF.
  if (!ascii) return toJavaString(utf8ToUtf16(text));
  JNIEnv* env = getEnv();
  if (!env) return JniString();
  JniExceptionChecker checker(env);
  return JniString(env, env->NewStringUTF(text.c_str()));
}

JniString JniUtils::toJavaString(const std::u16string& text) {
  JNIEnv* env = getEnv();
  if (!env) return JniString();
  JniExceptionChecker checker(env);
  // The length is passed explicitly, so zero units inside the text are kept.
  return JniString(env, env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size())));
}

std::optional<JniMethodInfo> JniUtils::getStaticMethodInfo(const char* className, const char* methodName,
                                                           const char* signature) {
  JNIEnv* env = getEnv();
  if (!env) return std::nullopt;
  auto found = engine::jni::findStaticMethod(env, className, methodName, signature);
  if (found.status != engine::jni::CallStatus::Done) {
    reportMissing(found.status, className, methodName, signature);
    return std::nullopt;
  }
  // The class reference moves into the result, which keeps it alive for as long as the caller
  // holds the method info.
  return JniMethodInfo{env, std::move(found.type), found.id};
}

void JniUtils::reportMissing(engine::jni::CallStatus status, const char* className, const char* methodName,
                             const char* signature) {
  // Any status other than ClassMissing is logged as a missing method, so callers pass only the
  // status of a failed lookup.
  if (status == engine::jni::CallStatus::ClassMissing) {
    Logger::getSystemLogger().error("%s: can not find class %s", kGetStaticMethodInfoSignature, className);
  } else {
    Logger::getSystemLogger().error("%s: can not find static method %s in %s with signature %s",
                                    kGetStaticMethodInfoSignature, methodName, className, signature);
  }
}

}  // namespace zo::core
