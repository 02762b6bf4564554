#include <zo/core/HostCalls.hpp>

#include <zo/core/HostMethods.hpp>
#include <zo/core/JniLocalRef.hpp>
#include <zo/core/JniUtils.hpp>

namespace zo::core {
namespace {

/// Runs `call` on the resolved method inside an exception checker; `fallback` when the method
/// cannot be reached. A host exception is described and cleared when the checker goes.
template <class Result, class Call>
Result callHost(HostMethod method, Result fallback, Call&& call) {
  HostMethods::Resolved resolved{};
  if (!HostMethods::resolve(method, resolved)) return fallback;
  JniExceptionChecker checker(resolved.env);
  return call(resolved);
}

template <class Call>
void callHost(HostMethod method, Call&& call) {
  HostMethods::Resolved resolved{};
  if (!HostMethods::resolve(method, resolved)) return;
  JniExceptionChecker checker(resolved.env);
  call(resolved);
}

void callWithText(HostMethod method, const std::string& text) {
  auto string = JniUtils::toJavaString(text);
  callHost(method, [&](const HostMethods::Resolved& m) {
    m.env->CallStaticVoidMethod(m.classId, m.methodId, string->get());
  });
}

bool callBoolean(HostMethod method) {
  return callHost(method, false, [](const HostMethods::Resolved& m) {
    return m.env->CallStaticBooleanMethod(m.classId, m.methodId) == JNI_TRUE;
  });
}

}  // namespace

std::string zo_staticCall(const std::string& tag, const std::string& message) {
  auto hostTag = JniUtils::toJavaString(tag);
  auto hostMessage = JniUtils::toJavaString(message);
  return callHost(HostMethod::StaticCall, std::string(), [&](const HostMethods::Resolved& m) {
    JniLocalRef<jstring> reply(
        m.env, static_cast<jstring>(m.env->CallStaticObjectMethod(m.classId, m.methodId, hostTag->get(), hostMessage->get())));
    if (m.env->ExceptionCheck()) return std::string();
    return JniUtils::toString(m.env, reply.get());
  });
}

bool zo_isMainThread() { return callBoolean(HostMethod::IsMainThread); }

bool zo_runOnMainThread() { return callBoolean(HostMethod::RunOnMainThread); }

void zo_runOnMainThreadDelayed(int id, float seconds) {
  callHost(HostMethod::RunOnMainThreadDelayed, [&](const HostMethods::Resolved& m) {
    m.env->CallStaticVoidMethod(m.classId, m.methodId, static_cast<jint>(id), static_cast<jfloat>(seconds));
  });
}

void zo_staticInitializePlugins(const std::string& version) { callWithText(HostMethod::StaticInitializePlugins, version); }

void zo_staticSetActivity(void* activity) {
  callHost(HostMethod::StaticSetActivity, [&](const HostMethods::Resolved& m) {
    m.env->CallStaticVoidMethod(m.classId, m.methodId, static_cast<jobject>(activity));
  });
}

void* zo_staticGetActivity() {
  return callHost(HostMethod::StaticGetActivity, static_cast<void*>(nullptr), [](const HostMethods::Resolved& m) {
    return static_cast<void*>(m.env->CallStaticObjectMethod(m.classId, m.methodId));
  });
}

void zo_staticSetLogLevel(int priority) {
  callHost(HostMethod::StaticSetLogLevel, [&](const HostMethods::Resolved& m) {
    m.env->CallStaticVoidMethod(m.classId, m.methodId, static_cast<jint>(priority));
  });
}

void zo_staticAddPlugin(const std::string& name) { callWithText(HostMethod::StaticAddPlugin, name); }

void zo_staticRemovePlugin(const std::string& name) { callWithText(HostMethod::StaticRemovePlugin, name); }

}  // namespace zo::core
