#include "host/HostControl.hpp"

#include "host/JvmHost.hpp"

#include <zo/core/JniLocalRef.hpp>
#include <zo/core/JniUtils.hpp>
#include <zo/core/Utf.hpp>

#include <engine/JniHelper.hpp>

#include <stdexcept>

namespace desktop {
namespace {

using zo::core::JniLocalRef;

constexpr const char* kClass = "com/zo/sim/HostControl";

// A new local reference that the caller deletes. Works before the library is loaded.
jstring text(JNIEnv* env, const std::string& value) {
  const std::u16string units = zo::core::utf8ToUtf16(value);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Throws when the last call raised a Java exception (described and cleared first).
void check(JNIEnv* env, const char* name) {
  if (engine::JniHelper::clearException(env)) throw std::runtime_error(std::string("HostControl.") + name + " threw");
}

// Calls one static method of HostControl; a Java exception becomes a std::runtime_error, so a
// test sees it as a failure instead of a crash. `invoke` checks right after its JNI call.
template <class Call>
auto call(const char* name, const char* signature, Call&& invoke) {
  JNIEnv* env = JvmHost::env();
  if (!env) throw std::runtime_error("no Java VM");
  JniLocalRef<jclass> type(env, env->FindClass(kClass));
  jmethodID method = type ? env->GetStaticMethodID(type.get(), name, signature) : nullptr;
  if (!method) {
    engine::JniHelper::clearException(env);
    throw std::runtime_error(std::string("HostControl.") + name + " is missing");
  }
  return invoke(env, type.get(), method);
}

std::string stringResult(JNIEnv* env, jobject value, const char* name) {
  JniLocalRef<jstring> string(env, static_cast<jstring>(value));
  check(env, name);
  return zo::core::JniUtils::toString(env, string.get());
}

template <class... Texts>
void voidCall(const char* name, const char* signature, const Texts&... texts) {
  call(name, signature, [&](JNIEnv* env, jclass type, jmethodID method) {
    env->CallStaticVoidMethod(type, method, JniLocalRef<jstring>(env, text(env, texts)).get()...);
    check(env, name);
    return 0;
  });
}

std::string stringCall(const char* name, const std::string& argument) {
  return call(name, "(Ljava/lang/String;)Ljava/lang/String;", [&](JNIEnv* env, jclass type, jmethodID method) {
    JniLocalRef<jstring> value(env, text(env, argument));
    return stringResult(env, env->CallStaticObjectMethod(type, method, value.get()), name);
  });
}

std::string stringCall(const char* name) {
  return call(name, "()Ljava/lang/String;", [&](JNIEnv* env, jclass type, jmethodID method) {
    return stringResult(env, env->CallStaticObjectMethod(type, method), name);
  });
}

std::string transcriptCall(const char* name, long long fromSeq) {
  return call(name, "(J)Ljava/lang/String;", [&](JNIEnv* env, jclass type, jmethodID method) {
    return stringResult(env, env->CallStaticObjectMethod(type, method, static_cast<jlong>(fromSeq)), name);
  });
}

}  // namespace

bool HostControl::start(const std::string& configJson) {
  try {
    voidCall("start", "(Ljava/lang/String;)V", configJson);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void HostControl::reset(const std::string& configJson) { voidCall("reset", "(Ljava/lang/String;)V", configJson); }

void HostControl::configure(const std::string& plugin, const std::string& knobsJson) {
  voidCall("configure", "(Ljava/lang/String;Ljava/lang/String;)V", plugin, knobsJson);
}

void HostControl::script(const std::string& ruleJson) { voidCall("script", "(Ljava/lang/String;)V", ruleJson); }

void HostControl::send(const std::string& tag, const std::string& message, const std::string& mode, double delay) {
  call("send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;D)V", [&](JNIEnv* env, jclass type, jmethodID method) {
    JniLocalRef<jstring> t(env, text(env, tag));
    JniLocalRef<jstring> m(env, text(env, message));
    JniLocalRef<jstring> d(env, text(env, mode));
    env->CallStaticVoidMethod(type, method, t.get(), m.get(), d.get(), static_cast<jdouble>(delay));
    check(env, "send");
    return 0;
  });
}

int HostControl::tick(double dt) {
  return call("tick", "(D)I", [&](JNIEnv* env, jclass type, jmethodID method) {
    const int count = static_cast<int>(env->CallStaticIntMethod(type, method, static_cast<jdouble>(dt)));
    check(env, "tick");
    return count;
  });
}

int HostControl::release(const std::string& callbackTagOrPrefix) {
  return call("release", "(Ljava/lang/String;)I", [&](JNIEnv* env, jclass type, jmethodID method) {
    JniLocalRef<jstring> value(env, text(env, callbackTagOrPrefix));
    const int count = static_cast<int>(env->CallStaticIntMethod(type, method, value.get()));
    check(env, "release");
    return count;
  });
}

void HostControl::fireDelayed(int id) {
  call("fireDelayed", "(I)V", [&](JNIEnv* env, jclass type, jmethodID method) {
    env->CallStaticVoidMethod(type, method, static_cast<jint>(id));
    check(env, "fireDelayed");
    return 0;
  });
}

std::string HostControl::pending() { return stringCall("pending"); }

std::string HostControl::state(const std::string& plugin) { return stringCall("state", plugin); }

std::string HostControl::violations() { return stringCall("violations"); }

std::string HostControl::transcript(long long fromSeq) { return transcriptCall("transcript", fromSeq); }

std::string HostControl::transcriptRaw(long long fromSeq) { return transcriptCall("transcriptRaw", fromSeq); }

std::string HostControl::transcriptLines() { return stringCall("transcriptLines"); }

bool HostControl::writeTranscript(const std::string& path) {
  return call("writeTranscript", "(Ljava/lang/String;)Z", [&](JNIEnv* env, jclass type, jmethodID method) {
    JniLocalRef<jstring> value(env, text(env, path));
    const bool written = env->CallStaticBooleanMethod(type, method, value.get()) == JNI_TRUE;
    check(env, "writeTranscript");
    return written;
  });
}

std::string HostControl::checkConfig(const std::string& configJson) { return stringCall("checkConfig", configJson); }

}  // namespace desktop
