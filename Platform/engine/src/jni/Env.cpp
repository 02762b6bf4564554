/*
 * Gives each native thread its JNIEnv, attaching the thread to the Java VM if needed. setVm must
 * come first; current then computes the pointer once per thread and keeps it in thread-local
 * storage, and a thread attached here is detached when it ends.
 */
#include <engine/jni/Env.hpp>

#include <atomic>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> theVm{nullptr};

/// Detaches the thread it belongs to when the thread ends; made only on threads attached here.
struct ThreadDetacher {
  JavaVM* vm;
  ~ThreadDetacher() { vm->DetachCurrentThread(); }
};

struct EnvCache {
  JNIEnv* env = nullptr;
  bool computed = false;
};
thread_local EnvCache envCache;

JNIEnv* compute(JavaVM* vm, Env::FailureReport report) {
  JNIEnv* env = nullptr;
  switch (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion)) {
    case JNI_OK: return env;
    case JNI_EDETACHED:
      if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        if (report) report(Env::Failure::AttachFailed);
        return nullptr;
      }
      { thread_local ThreadDetacher detacher{vm}; }
      return env;
    case JNI_EVERSION:
      if (report) report(Env::Failure::VersionUnsupported);
      return nullptr;
    default:
      if (report) report(Env::Failure::GetEnvFailed);
      return nullptr;
  }
}

}  // namespace

void Env::setVm(JavaVM* vm) { theVm.store(vm); }

JavaVM* Env::vm() { return theVm.load(); }

// Without a VM nothing is cached, so a call after setVm can still succeed. A failed compute is
// cached as null, so report runs at most once per thread.
JNIEnv* Env::current(FailureReport report) {
  if (!envCache.computed) {
    JavaVM* vm = theVm.load();
    if (!vm) return nullptr;
    envCache.env = compute(vm, report);
    envCache.computed = true;
  }
  return envCache.env;
}

}  // namespace engine::jni
