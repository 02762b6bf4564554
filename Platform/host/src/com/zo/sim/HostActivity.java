package com.zo.sim;

/** The desktop stand-in for the Android activity. */
public final class HostActivity {
    private static volatile float screenDpi = 320.0f;

    /** Hands this object to the engine's JNI support (after the native library is loaded). */
    public native void nativeSetActivity();

    /** The screen density the library may ask the activity class for. */
    public static float getScreenDpi() {
        return screenDpi;
    }

    static void setScreenDpi(float dpi) {
        screenDpi = dpi;
    }
}
