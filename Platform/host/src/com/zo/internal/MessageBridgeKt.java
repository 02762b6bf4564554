package com.zo.internal;

import com.zo.sim.Host;

/** The host side of the library's message bridge: every native-to-host message arrives here. */
public final class MessageBridgeKt {
    private MessageBridgeKt() {}

    /** A synchronous call, or an asynchronous request whose answer comes later under its callback tag. */
    public static String zo_staticCall(String tag, String message) {
        return Host.get().staticCall(tag, message);
    }
}
