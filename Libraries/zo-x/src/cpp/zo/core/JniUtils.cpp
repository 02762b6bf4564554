#include <zo/core/JniUtils.hpp>

#include <zo/core/Logger.hpp>
#include <zo/core/Utf.hpp>

#include <engine/JniHelper.hpp>

#include <algorithm>
#include <vector>

namespace zo::core {
namespace {

constexpr const char* kGetEnvSignature = "JNIEnv *zo::core::(anonymous namespace)::getEnvInternal(JavaVM *)";
constexpr const char* kGetStaticMethodInfoSignature =
    "static std::unique_ptr<JniMethodInfo> zo::core::JniUtils::getStaticMethodInfo(const char *, const char *, const "
    "char *)";

/// Detaches the thread it belongs to when the thread ends; made only on threads this library
/// attached.
struct ThreadDetacher {
  JavaVM* vm;
  ~ThreadDetacher() { vm->DetachCurrentThread(); }
};

struct EnvCache {
  JNIEnv* env = nullptr;
  bool computed = false;
};
thread_local EnvCache envCache;

JNIEnv* getEnvInternal(JavaVM* vm) {
  JNIEnv* env = nullptr;
  const jint result = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  switch (result) {
    case JNI_OK:
      return env;
    case JNI_EDETACHED:
      if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        Logger::getSystemLogger().error("%s: failed to get the environment using AttachCurrentThread!",
                                        kGetEnvSignature);
        return nullptr;
      }
      {
        thread_local ThreadDetacher detacher{vm};
      }
      return env;
    case JNI_EVERSION:
      Logger::getSystemLogger().error("%s: JNI interface version 1.4 not supported!", kGetEnvSignature);
      return nullptr;
    default:
      Logger::getSystemLogger().error("%s: failed to get the environment using GetEnv!", kGetEnvSignature);
      return nullptr;
  }
}

}  // namespace

JavaVM* JniUtils::getVm() { return engine::JniHelper::getJavaVM(); }

JNIEnv* JniUtils::getEnv() {
  if (!envCache.computed) {
    JavaVM* vm = getVm();
    if (!vm) return nullptr;
    envCache.env = getEnvInternal(vm);
    envCache.computed = true;
  }
  return envCache.env;
}

std::string JniUtils::toString(jstring string) { return toString(string ? getEnv() : nullptr, string); }

std::string JniUtils::toString(JNIEnv* env, jstring string) {
  if (!env || !string) return std::string();
  JniExceptionChecker checker(env);
  const jsize length = env->GetStringLength(string);
  if (length <= 0) return std::string();
  char16_t small[256];
  std::vector<char16_t> large;
  char16_t* units = small;
  if (static_cast<std::size_t>(length) > std::size(small)) {
    large.resize(static_cast<std::size_t>(length));
    units = large.data();
  }
  env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units));
  if (checker.clear()) return std::string();
  return utf16ToUtf8(units, static_cast<std::size_t>(length));
}

std::unique_ptr<JniString> JniUtils::toJavaString(const std::string& text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return JniString::createAscii(getEnv(), text);
  return toJavaString(utf8ToUtf16(text));
}

std::unique_ptr<JniString> JniUtils::toJavaString(const std::u16string& text) {
  return JniString::create(getEnv(), text);
}

std::unique_ptr<JniMethodInfo> JniUtils::getStaticMethodInfo(const char* className, const char* methodName,
                                                             const char* signature) {
  JNIEnv* env = getEnv();
  if (!env) return nullptr;
  JniExceptionChecker checker(env);
  jclass classId = env->FindClass(className);
  if (!classId) {
    Logger::getSystemLogger().error("%s: can not find class %s", kGetStaticMethodInfoSignature, className);
    return nullptr;
  }
  jmethodID methodId = env->GetStaticMethodID(classId, methodName, signature);
  if (!methodId) {
    Logger::getSystemLogger().error("%s: can not find static method %s in %s with signature %s",
                                    kGetStaticMethodInfoSignature, methodName, className, signature);
    env->DeleteLocalRef(classId);
    return nullptr;
  }
  return JniMethodInfo::create(env, classId, methodId);
}

std::unique_ptr<JniMethodInfo> JniMethodInfo::create(JNIEnv* env, jclass classId, jmethodID methodId) {
  return std::unique_ptr<JniMethodInfo>(new JniMethodInfo(env, classId, methodId));
}

JniMethodInfo::JniMethodInfo(JNIEnv* env, jclass classId, jmethodID methodId)
    : env(env), classId(classId), methodId(methodId) {}

JniMethodInfo::~JniMethodInfo() {
  if (env && classId) env->DeleteLocalRef(classId);
}

std::unique_ptr<JniString> JniString::create(JNIEnv* env, const std::u16string& text) {
  jstring string = nullptr;
  if (env) {
    JniExceptionChecker checker(env);
    string = env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
  }
  return std::unique_ptr<JniString>(new JniString(env, string));
}

std::unique_ptr<JniString> JniString::createAscii(JNIEnv* env, const std::string& text) {
  jstring string = nullptr;
  if (env) {
    JniExceptionChecker checker(env);
    string = env->NewStringUTF(text.c_str());
  }
  return std::unique_ptr<JniString>(new JniString(env, string));
}

JniString::JniString(JNIEnv* env, jstring string) : env_(env), string_(string) {}

JniString::~JniString() {
  if (env_ && string_) env_->DeleteLocalRef(string_);
}

}  // namespace zo::core
