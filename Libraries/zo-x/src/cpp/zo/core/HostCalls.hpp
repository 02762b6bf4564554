#pragma once

// Native wrappers of the host's static methods, one per method of the host classes' descriptor
// tables (HostCalls.cpp), taking and returning native types. Host objects travel as void* (a JNI
// object reference).

#include <string>

namespace zo::core {

/// com/zo/internal/MessageBridgeKt: the host's reply ("" for null or a host exception).
std::string zo_staticCall(const std::string& tag, const std::string& message);

/// com/zo/ThreadKt.
bool zo_isMainThread();
bool zo_runOnMainThread();
void zo_runOnMainThreadDelayed(int id, float seconds);

/// com/zo/PluginManagerKt.
void zo_staticInitializePlugins(const std::string& version);
void zo_staticSetActivity(void* activity);
/// A local reference that the caller deletes, or null.
void* zo_staticGetActivity();
void zo_staticSetLogLevel(int priority);
void zo_staticAddPlugin(const std::string& name);
void zo_staticRemovePlugin(const std::string& name);

/// Looks every host method up now, on the calling thread (the library's start-up, on the engine
/// thread: on a phone, a class lookup from a thread the library attached itself would not see
/// the application's classes). A missing one is logged and looked up again at its next call.
void preloadHostMethods();

}  // namespace zo::core
