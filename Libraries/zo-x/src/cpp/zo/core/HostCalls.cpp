/*
 * Turns plain C++ calls into static JNI calls on three host classes. A wrapper converts its text
 * arguments to host strings, takes the calling thread's env from JniUtils and names the method by
 * an enumerator of its class's table; a result is turned back into a native type. The three tables
 * are the state the wrappers share, and preloadHostMethods does their lookups ahead of the first
 * call.
 */
#include <zo/core/HostCalls.hpp>

#include <zo/core/JniUtils.hpp>

#include <engine/jni/StaticMethods.hpp>

#include <cstddef>

namespace zo::core {
namespace {

using engine::jni::StaticMethods;

// The host's static methods, one descriptor table per host class. A method that is missing is
// logged as JniUtils::getStaticMethodInfo logs it; a call that raises a host exception has it
// described and cleared, and returns the failed result.

enum class BridgeMethod : std::size_t { StaticCall, Count };
constinit StaticMethods<BridgeMethod> messageBridge{
    "com/zo/internal/MessageBridgeKt",
    {
        {BridgeMethod::StaticCall, "zo_staticCall", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
    },
    &JniUtils::reportMissing};

// Count is not a method: standing last, it equals the number of enumerators before it, here 3, so
// a new method goes above it.
enum class ThreadMethod : std::size_t { IsMainThread, RunOnMainThread, RunOnMainThreadDelayed, Count };
// constinit has the table initialised before any dynamic initialisation runs, so its use does not
// depend on the order of static constructors.
constinit StaticMethods<ThreadMethod> thread{
    "com/zo/ThreadKt",
    {
        {ThreadMethod::IsMainThread, "zo_isMainThread", "()Z"},
        {ThreadMethod::RunOnMainThread, "zo_runOnMainThread", "()Z"},
        {ThreadMethod::RunOnMainThreadDelayed, "zo_runOnMainThreadDelayed", "(IF)V"},
    },
    &JniUtils::reportMissing};

enum class PluginManagerMethod : std::size_t {
  StaticInitializePlugins,
  StaticSetActivity,
  StaticGetActivity,
  StaticSetLogLevel,
  StaticAddPlugin,
  StaticRemovePlugin,
  Count,
};
constinit StaticMethods<PluginManagerMethod> pluginManager{
    "com/zo/PluginManagerKt",
    {
        {PluginManagerMethod::StaticInitializePlugins, "zo_staticInitializePlugins", "(Ljava/lang/String;)V"},
        {PluginManagerMethod::StaticSetActivity, "zo_staticSetActivity", "(Ljava/lang/Object;)V"},
        {PluginManagerMethod::StaticGetActivity, "zo_staticGetActivity", "()Ljava/lang/Object;"},
        {PluginManagerMethod::StaticSetLogLevel, "zo_staticSetLogLevel", "(I)V"},
        {PluginManagerMethod::StaticAddPlugin, "zo_staticAddPlugin", "(Ljava/lang/String;)V"},
        {PluginManagerMethod::StaticRemovePlugin, "zo_staticRemovePlugin", "(Ljava/lang/String;)V"},
    },
    &JniUtils::reportMissing};

// The host string is a named local so that its reference outlives the call and is deleted on
// return. Text that is not valid UTF-8 throws std::range_error before the host is called.
void callWithText(PluginManagerMethod method, const std::string& text) {
  const JniString string = JniUtils::toJavaString(text);
  pluginManager.call<void>(JniUtils::getEnv(), method, string);
}

}  // namespace

std::string zo_staticCall(const std::string& tag, const std::string& message) {
  const JniString hostTag = JniUtils::toJavaString(tag);
  const JniString hostMessage = JniUtils::toJavaString(message);
  JNIEnv* env = JniUtils::getEnv();
  const auto reply = messageBridge.call<jstring>(env, BridgeMethod::StaticCall, hostTag, hostMessage);
  // The text is copied out while the reply still holds its local reference. A null reply also ends
  // as an empty string, through toString.
  return reply.ok() ? JniUtils::toString(env, reply.value.get()) : std::string();
}

bool zo_isMainThread() {
  return thread.call<jboolean>(JniUtils::getEnv(), ThreadMethod::IsMainThread).value == JNI_TRUE;
}

bool zo_runOnMainThread() {
  return thread.call<jboolean>(JniUtils::getEnv(), ThreadMethod::RunOnMainThread).value == JNI_TRUE;
}

void zo_runOnMainThreadDelayed(int id, float seconds) {
  thread.call<void>(JniUtils::getEnv(), ThreadMethod::RunOnMainThreadDelayed, static_cast<jint>(id),
                    static_cast<jfloat>(seconds));
}

void zo_staticInitializePlugins(const std::string& version) {
  callWithText(PluginManagerMethod::StaticInitializePlugins, version);
}

void zo_staticSetActivity(void* activity) {
  // The cast checks nothing: the pointer has to be a JNI reference that is valid on the calling
  // thread.
  pluginManager.call<void>(JniUtils::getEnv(), PluginManagerMethod::StaticSetActivity, static_cast<jobject>(activity));
}

void* zo_staticGetActivity() {
  // release() gives up ownership; without it the temporary result would delete the local reference
  // before the caller could use it.
  return pluginManager.call<jobject>(JniUtils::getEnv(), PluginManagerMethod::StaticGetActivity).value.release();
}

void zo_staticSetLogLevel(int priority) {
  pluginManager.call<void>(JniUtils::getEnv(), PluginManagerMethod::StaticSetLogLevel, static_cast<jint>(priority));
}

void zo_staticAddPlugin(const std::string& name) { callWithText(PluginManagerMethod::StaticAddPlugin, name); }

void zo_staticRemovePlugin(const std::string& name) { callWithText(PluginManagerMethod::StaticRemovePlugin, name); }

void preloadHostMethods() {
  JNIEnv* env = JniUtils::getEnv();
  messageBridge.preload(env);
  thread.preload(env);
  pluginManager.preload(env);
}

}  // namespace zo::core
