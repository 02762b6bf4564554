#include <engine/JniHelper.hpp>

#include <engine/Guarded.hpp>
#include <engine/Log.hpp>
#include <engine/jni/Env.hpp>
#include <engine/jni/ExceptionCheck.hpp>
#include <engine/jni/StaticMethods.hpp>

#include <cstddef>
#include <mutex>

namespace engine {
namespace {

std::mutex activityMutex;
jobject activityRef = nullptr;

std::once_flag loadOnce;

void reportMissing(jni::CallStatus status, const char* className, const char* methodName, const char* signature) {
  if (status == jni::CallStatus::ClassMissing) {
    logWithPriority(LogPriority::Error, kLogTag, "JniHelper: class %s not found", className);
  } else {
    logWithPriority(LogPriority::Error, kLogTag, "JniHelper: static method %s%s not found in %s", methodName, signature,
                    className);
  }
}

// The host activity's static helpers.
enum class ActivityMethod : std::size_t { GetScreenDpi, Count };
constinit jni::StaticMethods<ActivityMethod> activity{"com/zo/sim/HostActivity",
                                                      {
                                                          {ActivityMethod::GetScreenDpi, "getScreenDpi", "()F"},
                                                      },
                                                      &reportMissing};

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { jni::Env::setVm(vm); }

JavaVM* JniHelper::getJavaVM() { return jni::Env::vm(); }

JNIEnv* JniHelper::getEnv() { return jni::Env::current(); }

void JniHelper::setActivity(jobject activity) {
  JNIEnv* env = getEnv();
  if (!env) {
    ENGINE_ASSERT(activity == nullptr, "an activity needs a VM");
    return;
  }
  std::lock_guard<std::mutex> lock(activityMutex);
  if (activityRef) env->DeleteGlobalRef(activityRef);
  activityRef = activity ? env->NewGlobalRef(activity) : nullptr;
}

jobject JniHelper::getActivity() {
  std::lock_guard<std::mutex> lock(activityMutex);
  return activityRef;
}

float JniHelper::getScreenDpi() { return activity.call<jfloat>(getEnv(), ActivityMethod::GetScreenDpi).value; }

bool JniHelper::clearException(JNIEnv* env) { return jni::ExceptionCheck::clearPending(env); }

}  // namespace engine

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHelper::setJavaVM(vm);
  JNIEnv* env = engine::JniHelper::getEnv();
  if (!env) return JNI_ERR;
  std::call_once(engine::loadOnce, [env] {
    if (!engine::nativeMain) return;
    // Nothing may cross back into the VM's System.load.
    engine::guarded([env] { engine::nativeMain(env); },
                    [](const char* error) {
                      engine::logWithPriority(engine::LogPriority::Error, engine::kLogTag,
                                              "JNI_OnLoad: the start hook threw: %s", error);
                    });
  });
  return engine::jni::kVersion;
}

// The desktop host's activity registers itself here (HostActivity.nativeSetActivity()).
JNIEXPORT void JNICALL Java_com_zo_sim_HostActivity_nativeSetActivity(JNIEnv*, jobject self) {
  engine::JniHelper::setActivity(self);
}
}
