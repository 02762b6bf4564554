#pragma once

// The static methods of one Java class that native code calls, in one descriptor table: the
// class name, then one {id, method name, signature} entry per enumerator of the caller's
// enumeration (ending in `Count`), on one line each. The table is an engine::EnumTable, so one
// that disagrees with its enumeration does not compile.
//
//   enum class ActivityMethod : std::size_t { GetScreenDpi, Count };
//   constinit jni::StaticMethods<ActivityMethod> activity{"com/zo/sim/HostActivity", {
//       {ActivityMethod::GetScreenDpi, "getScreenDpi", "()F"},
//   }};
//   auto dpi = activity.call<jfloat>(env, ActivityMethod::GetScreenDpi);  // dpi.ok(), dpi.value
//
// The class and each method are looked up on first use (or all at once by `preload`), the class
// kept as a global reference; later calls only read the cached ids. Thread-safe.

#include <engine/EnumTable.hpp>
#include <engine/jni/ExceptionCheck.hpp>
#include <engine/jni/LocalRef.hpp>

#include <jni.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>

namespace engine::jni {

/// How a call (or a lookup) ended.
enum class CallStatus { Done, NoEnv, ClassMissing, MethodMissing, Threw };

/// Told of a class or method that a lookup did not find (ClassMissing or MethodMissing); the next
/// use looks again.
using MissingReport = void (*)(CallStatus status, const char* className, const char* methodName, const char* signature);

/// A static method found by name: a local reference to its class and the method id, or the status
/// that says which is missing. A pending Java exception (NoClassDefFoundError, NoSuchMethodError)
/// is described and cleared.
struct FoundMethod {
  CallStatus status = CallStatus::NoEnv;
  LocalRef<jclass> type;
  jmethodID id = nullptr;
};
FoundMethod findStaticMethod(JNIEnv* env, const char* className, const char* methodName, const char* signature);
/// The method id in a class already found; null (exception cleared) when it is missing.
jmethodID findStaticMethodIn(JNIEnv* env, jclass type, const char* methodName, const char* signature);

/// What a call of a method returning R yields: a value for void (none), the primitive types, and
/// a LocalRef for references.
template <class R>
using Returned = std::conditional_t<std::is_pointer_v<R>, LocalRef<R>, R>;

template <class R>
struct CallResult {
  CallStatus status = CallStatus::NoEnv;
  /// JNI's zero value unless the call is Done.
  Returned<R> value{};
  bool ok() const { return status == CallStatus::Done; }
};
template <>
struct CallResult<void> {
  CallStatus status = CallStatus::NoEnv;
  bool ok() const { return status == CallStatus::Done; }
};

namespace detail {
template <class T>
T argument(const T& value) {
  return value;
}
template <class T>
T argument(const LocalRef<T>& ref) {
  return ref.get();
}
}  // namespace detail

/// One static call, chosen by the result type R (void, jboolean, jint, jlong, jfloat, jdouble, or
/// a reference type: then a local reference that the caller owns). No exception check.
template <class R, class... Args>
R invokeStatic(JNIEnv* env, jclass type, jmethodID method, const Args&... args) {
  if constexpr (std::is_void_v<R>) {
    env->CallStaticVoidMethod(type, method, detail::argument(args)...);
  } else if constexpr (std::is_same_v<R, jboolean>) {
    return env->CallStaticBooleanMethod(type, method, detail::argument(args)...);
  } else if constexpr (std::is_same_v<R, jint>) {
    return env->CallStaticIntMethod(type, method, detail::argument(args)...);
  } else if constexpr (std::is_same_v<R, jlong>) {
    return env->CallStaticLongMethod(type, method, detail::argument(args)...);
  } else if constexpr (std::is_same_v<R, jfloat>) {
    return env->CallStaticFloatMethod(type, method, detail::argument(args)...);
  } else if constexpr (std::is_same_v<R, jdouble>) {
    return env->CallStaticDoubleMethod(type, method, detail::argument(args)...);
  } else {
    static_assert(std::is_convertible_v<R, jobject>, "a JNI result type");
    return static_cast<R>(env->CallStaticObjectMethod(type, method, detail::argument(args)...));
  }
}

/// One entry of a descriptor table.
template <class Id>
struct StaticMethod {
  Id id;
  const char* name;
  const char* signature;
};

template <class Id>
class StaticMethods {
 public:
  using Method = StaticMethod<Id>;
  using Table = EnumTable<Method>;

  /// `report`, when given, hears of every lookup that fails.
  constexpr StaticMethods(const char* className, const Table& methods, MissingReport report = nullptr)
      : className_(className), methods_(methods), report_(report) {}
  StaticMethods(const StaticMethods&) = delete;
  StaticMethods& operator=(const StaticMethods&) = delete;

  const char* className() const { return className_; }
  const Method& method(Id id) const { return methods_[id]; }

  /// Calls method `id` on `env` with `args` (JNI values; a LocalRef passes its reference). A Java
  /// exception that the call raises is described and cleared (status Threw, zero value). A
  /// missing class or method makes no call (ClassMissing, MethodMissing); a null env neither
  /// (NoEnv).
  template <class R, class... Args>
  CallResult<R> call(JNIEnv* env, Id id, const Args&... args) {
    CallResult<R> result;
    jclass type = nullptr;
    jmethodID method = nullptr;
    result.status = resolve(env, id, type, method);
    if (!result.ok()) return result;
    ExceptionCheck check(env);
    if constexpr (std::is_void_v<R>) {
      invokeStatic<void>(env, type, method, args...);
    } else if constexpr (std::is_pointer_v<R>) {
      result.value = LocalRef<R>(env, invokeStatic<R>(env, type, method, args...));
    } else {
      result.value = invokeStatic<R>(env, type, method, args...);
    }
    if (check.clear()) result = CallResult<R>{CallStatus::Threw};
    return result;
  }

  /// Looks every method up now. On a phone a class lookup sees the application's classes only on
  /// a thread that the VM attached (the engine thread), not on one attached here later.
  void preload(JNIEnv* env) {
    jclass type = nullptr;
    jmethodID method = nullptr;
    for (const Method& entry : methods_) resolve(env, entry.id, type, method);
  }

 private:
  CallStatus resolve(JNIEnv* env, Id id, jclass& type, jmethodID& method) {
    if (!env) return CallStatus::NoEnv;
    auto& cached = ids_[static_cast<std::size_t>(id)];
    // The id is published last, with release: a reader that sees it sees the class too.
    method = cached.load(std::memory_order_acquire);
    if (!method) {
      std::lock_guard lock(fillMutex_);
      method = cached.load(std::memory_order_acquire);
      if (!method) {
        const CallStatus status = lookUp(env, methods_[id], method);
        if (status != CallStatus::Done) {
          if (report_) report_(status, className_, methods_[id].name, methods_[id].signature);
          return status;
        }
        cached.store(method, std::memory_order_release);
      }
    }
    type = type_.load(std::memory_order_relaxed);
    return CallStatus::Done;
  }

  // Under the fill lock.
  CallStatus lookUp(JNIEnv* env, const Method& entry, jmethodID& method) {
    if (jclass type = type_.load(std::memory_order_relaxed)) {
      method = findStaticMethodIn(env, type, entry.name, entry.signature);
      return method ? CallStatus::Done : CallStatus::MethodMissing;
    }
    FoundMethod found = findStaticMethod(env, className_, entry.name, entry.signature);
    if (found.status != CallStatus::Done) return found.status;
    auto global = static_cast<jclass>(env->NewGlobalRef(found.type.get()));
    if (!global) return CallStatus::ClassMissing;
    type_.store(global, std::memory_order_relaxed);
    method = found.id;
    return CallStatus::Done;
  }

  const char* className_;
  Table methods_;
  MissingReport report_;
  std::atomic<jclass> type_{nullptr};
  std::array<std::atomic<jmethodID>, Table::size()> ids_{};
  std::mutex fillMutex_;
};

}  // namespace engine::jni
