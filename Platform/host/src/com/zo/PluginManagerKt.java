package com.zo;

import com.zo.sim.Host;

/** The host's plugin manager: the library's handshake and the plugins added by name. */
public final class PluginManagerKt {
    private PluginManagerKt() {}

    public static void zo_staticInitializePlugins(String version) {
        Host.get().initializePlugins(version);
    }

    public static void zo_staticSetActivity(Object activity) {
        Host.get().setActivity(activity);
    }

    public static Object zo_staticGetActivity() {
        return Host.get().getActivity();
    }

    public static void zo_staticSetLogLevel(int priority) {
        Host.get().setLogLevel(priority);
    }

    public static void zo_staticAddPlugin(String name) {
        Host.get().addPlugin(name);
    }

    public static void zo_staticRemovePlugin(String name) {
        Host.get().removePlugin(name);
    }

    /** A host-to-native message; any thread. */
    public static native void zo_callCppInternal(String tag, String message);
}
