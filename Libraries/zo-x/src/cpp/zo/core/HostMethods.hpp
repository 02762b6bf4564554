#pragma once

// The static host methods the library calls, in one table, with their class references and
// method ids cached after the first lookup. The lookups go through JniUtils::getStaticMethodInfo
// (and log as it does); a found class is kept as a global reference. PluginManagerUtils looks
// every method up on the engine thread at start-up: on a phone, a class lookup from a thread the
// library attached itself would not see the application's classes.

#include <engine/EnumTable.hpp>

#include <jni.h>

#include <cstddef>

namespace zo::core {

enum class HostMethod : std::size_t {
  StaticCall,
  IsMainThread,
  RunOnMainThread,
  RunOnMainThreadDelayed,
  StaticInitializePlugins,
  StaticSetActivity,
  StaticGetActivity,
  StaticSetLogLevel,
  StaticAddPlugin,
  StaticRemovePlugin,
  Count,
};

class HostMethods {
 public:
  struct Signature {
    HostMethod id;
    const char* className;
    const char* methodName;
    const char* signature;
  };

  static constexpr engine::EnumTable<Signature> kTable{
      {HostMethod::StaticCall, "com/zo/internal/MessageBridgeKt", "zo_staticCall",
       "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
      {HostMethod::IsMainThread, "com/zo/ThreadKt", "zo_isMainThread", "()Z"},
      {HostMethod::RunOnMainThread, "com/zo/ThreadKt", "zo_runOnMainThread", "()Z"},
      {HostMethod::RunOnMainThreadDelayed, "com/zo/ThreadKt", "zo_runOnMainThreadDelayed", "(IF)V"},
      {HostMethod::StaticInitializePlugins, "com/zo/PluginManagerKt", "zo_staticInitializePlugins", "(Ljava/lang/String;)V"},
      {HostMethod::StaticSetActivity, "com/zo/PluginManagerKt", "zo_staticSetActivity", "(Ljava/lang/Object;)V"},
      {HostMethod::StaticGetActivity, "com/zo/PluginManagerKt", "zo_staticGetActivity", "()Ljava/lang/Object;"},
      {HostMethod::StaticSetLogLevel, "com/zo/PluginManagerKt", "zo_staticSetLogLevel", "(I)V"},
      {HostMethod::StaticAddPlugin, "com/zo/PluginManagerKt", "zo_staticAddPlugin", "(Ljava/lang/String;)V"},
      {HostMethod::StaticRemovePlugin, "com/zo/PluginManagerKt", "zo_staticRemovePlugin", "(Ljava/lang/String;)V"},
  };

  /// A method ready to call on the calling thread's env.
  struct Resolved {
    JNIEnv* env;
    jclass classId;
    jmethodID methodId;
  };

  /// False when there is no env or the host lacks the method (logged; looked up again next time).
  static bool resolve(HostMethod method, Resolved& resolved);
  /// Looks every method up now, on the calling thread.
  static void preload();
};

}  // namespace zo::core
