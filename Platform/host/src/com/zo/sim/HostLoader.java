package com.zo.sim;

/** Loads the native library as an application would, then registers the activity with it. */
public final class HostLoader {
    private HostLoader() {}

    public static void load(String path) {
        System.load(path);
        Host.get().activity().nativeSetActivity();
    }
}
