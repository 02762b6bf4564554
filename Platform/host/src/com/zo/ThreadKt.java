package com.zo;

import com.zo.sim.Host;

/** The host's main (UI) thread as the library sees it. */
public final class ThreadKt {
    private ThreadKt() {}

    public static boolean zo_isMainThread() {
        return Host.get().isUiThread();
    }

    /** Asks for one main-thread callback. */
    public static boolean zo_runOnMainThread() {
        return Host.get().runOnMainThread();
    }

    /** Asks for one delayed main-thread callback with the id, after the seconds of host time. */
    public static void zo_runOnMainThreadDelayed(int id, float seconds) {
        Host.get().runOnMainThreadDelayed(id, seconds);
    }

    public static native void zo_runOnMainThreadCallback();

    public static native void zo_runOnMainThreadDelayedCallback(int id);
}
