#pragma once

// Native wrappers of the host's static methods, one per method of HostMethods' table, taking and
// returning native types. Host objects travel as void* (a JNI object reference).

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

}  // namespace zo::core
