#include <engine/JniHelper.hpp>

#include <atomic>
#include <exception>
#include <mutex>

#include <engine/Log.hpp>

namespace engine {
namespace {

std::atomic<JavaVM*> javaVm{nullptr};
std::mutex activityMutex;
jobject activityRef = nullptr;
std::string& activityClass() {
  static std::string* name = new std::string("com/zo/sim/HostActivity");
  return *name;
}

// Detaches a thread that getEnv attached, when the thread ends.
struct AttachedThread {
  JavaVM* vm = nullptr;
  ~AttachedThread() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local AttachedThread attached;

std::once_flag loadOnce;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { javaVm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return javaVm.load(); }

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = javaVm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  attached.vm = vm;
  return env;
}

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

void JniHelper::setActivityClassName(const std::string& name) { activityClass() = name; }

const std::string& JniHelper::getActivityClassName() { return activityClass(); }

bool JniHelper::clearException(JNIEnv* env) {
  if (!env || !env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

float JniHelper::callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature) {
  JNIEnv* env = getEnv();
  if (!env) return 0.0f;
  jclass cls = env->FindClass(className.c_str());
  if (!cls) {
    clearException(env);
    logWithPriority(LogPriority::Error, kLogTag, "JniHelper: class %s not found", className.c_str());
    return 0.0f;
  }
  jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), signature.c_str());
  if (!method) {
    clearException(env);
    env->DeleteLocalRef(cls);
    logWithPriority(LogPriority::Error, kLogTag, "JniHelper: static method %s%s not found in %s", methodName.c_str(),
                    signature.c_str(), className.c_str());
    return 0.0f;
  }
  jfloat value = env->CallStaticFloatMethod(cls, method);
  if (clearException(env)) value = 0.0f;
  env->DeleteLocalRef(cls);
  return value;
}

}  // namespace engine

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  engine::JniHelper::setJavaVM(vm);
  std::call_once(engine::loadOnce, [env] {
    if (!engine::nativeMain) return;
    // Nothing may cross back into the VM's System.load.
    try {
      engine::nativeMain(env);
    } catch (const std::exception& e) {
      engine::logWithPriority(engine::LogPriority::Error, engine::kLogTag, "JNI_OnLoad: the start hook threw: %s", e.what());
    } catch (...) {
      engine::logWithPriority(engine::LogPriority::Error, engine::kLogTag, "JNI_OnLoad: the start hook threw");
    }
  });
  return JNI_VERSION_1_6;
}

// The desktop host's activity registers itself here (HostActivity.nativeSetActivity()).
JNIEXPORT void JNICALL Java_com_zo_sim_HostActivity_nativeSetActivity(JNIEnv*, jobject self) {
  engine::JniHelper::setActivity(self);
}

}
