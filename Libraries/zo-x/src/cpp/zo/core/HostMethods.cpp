/*
 * Finds static host methods on first use and caches them for all threads. A call to resolve reads
 * the cache without a lock, and only an empty slot takes the mutex and goes to JniUtils for the
 * lookup.
 */
#include <zo/core/HostMethods.hpp>

#include <zo/core/JniUtils.hpp>

#include <array>
#include <atomic>
#include <mutex>

namespace zo::core {
namespace {

// The method id doubles as the filled mark: while it is null, the class must not be used.
struct Cached {
  std::atomic<jclass> classId{nullptr};
  std::atomic<jmethodID> methodId{nullptr};
};

std::array<Cached, HostMethods::kTable.size()> cache;
std::mutex fillMutex;

}  // namespace

bool HostMethods::resolve(HostMethod method, Resolved& resolved) {
  JNIEnv* env = JniUtils::getEnv();
  if (!env) return false;
  Cached& entry = cache[static_cast<std::size_t>(method)];
  // The method id is published last, with release: a reader that sees it sees the class too.
  jmethodID methodId = entry.methodId.load(std::memory_order_acquire);
  if (!methodId) {
    std::lock_guard lock(fillMutex);
    methodId = entry.methodId.load(std::memory_order_acquire);
    // Checked again under the lock, since another thread may have filled the slot meanwhile;
    // otherwise a second global reference would be made.
    if (!methodId) {
      const Signature& signature = kTable[method];
      auto info = JniUtils::getStaticMethodInfo(signature.className, signature.methodName, signature.signature);
      // The slot stays empty on failure, so a later call can retry.
      if (!info) return false;
      auto global = static_cast<jclass>(env->NewGlobalRef(info->classId));
      if (!global) return false;
      entry.classId.store(global, std::memory_order_relaxed);
      entry.methodId.store(info->methodId, std::memory_order_release);
      methodId = info->methodId;
    }
  }
  resolved = Resolved{env, entry.classId.load(std::memory_order_relaxed), methodId};
  return true;
}

void HostMethods::preload() {
  Resolved resolved{};
  for (std::size_t i = 0; i < kTable.size(); ++i) resolve(static_cast<HostMethod>(i), resolved);
}

}  // namespace zo::core
